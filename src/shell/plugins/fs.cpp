// File reads and writes for the pages, limited by the shared scope.
#include <glib.h>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

// Loads the complete file into memory. When the read fails GLib leaves contents null, so that path
// has nothing to free.
std::expected<std::string, std::string> read_whole(const std::filesystem::path& path) {
  gchar* contents = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(path.c_str(), &contents, &length, &error))
    return std::unexpected(gerror_text(error));
  // The explicit length keeps zero bytes inside the file from cutting the copy short.
  std::string bytes(contents, length);
  g_free(contents);
  return bytes;
}

// Replaces the file in one step, so a failed write never leaves half a backup.
// Files written for the pages hold health data: only the user may read them.
Result write_whole(const std::filesystem::path& path, std::string_view bytes) {
  GError* error = nullptr;
  // The size is passed explicitly because -1 would make GLib stop at the first zero byte.
  if (!g_file_set_contents_full(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                                G_FILE_SET_CONTENTS_CONSISTENT, 0600, &error))
    return std::unexpected(gerror_text(error));
  return nullptr;
}

// Lets arbitrary bytes travel in a JSON string: the three bytes abc become YWJj.
std::string base64(std::string_view bytes) {
  gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string text(encoded);
  g_free(encoded);
  return text;
}

// The decoded length comes back separately, since the bytes may contain zeros; YWJj gives back the
// three bytes abc.
std::string from_base64(const std::string& text) {
  gsize length = 0;
  guchar* decoded = g_base64_decode(text.c_str(), &length);
  std::string bytes(reinterpret_cast<const char*>(decoded), length);
  g_free(decoded);
  return bytes;
}

// The scoped path named by the call's `path` argument.
std::expected<std::filesystem::path, std::string> scoped_path(const FsScope& scope,
                                                              const Call& call) {
  // A missing argument and a refused path both come back as error text. Callers must go on with
  // the returned path and not the raw argument, because the check was made on the resolved one.
  auto path = call.string("path");
  if (!path) return std::unexpected(path.error());
  return scope.check(*path);
}

}  // namespace

// The reader and writer factories fix text or base64 mode when the commands are registered, so
// each pair shares one body. The setup function at the end adds the application's folders to the
// scope; before it runs, this plugin has allowed nothing itself.
Plugin fs_plugin(std::shared_ptr<FsScope> scope) {
  auto reader = [scope](bool as_text) {
    return [scope, as_text](const Call& call) -> Result {
      auto path = scoped_path(*scope, call);
      if (!path) return std::unexpected(path.error());
      auto bytes = read_whole(*path);
      if (!bytes) return std::unexpected("read " + path->string() + ": " + bytes.error());
      // Base64 can carry whatever the file holds, so only the text command below has to validate.
      if (!as_text) return base64(*bytes);
      // A JSON string must be valid UTF-8. Because a length is given, a zero byte also fails this
      // test; an empty file passes.
      if (!g_utf8_validate(bytes->data(), static_cast<gssize>(bytes->size()), nullptr))
        return std::unexpected("read " + path->string() + ": the file is not UTF-8 text");
      return *bytes;
    };
  };
  // write_file carries its bytes as base64 in `data`; write_text_file as text in `contents`.
  auto writer = [scope](bool as_text) {
    return [scope, as_text](const Call& call) -> Result {
      auto path = scoped_path(*scope, call);
      if (!path) return std::unexpected(path.error());
      auto contents = call.string(as_text ? "contents" : "data");
      if (!contents) return std::unexpected(contents.error());
      // Both branches yield a temporary string, which lives until the end of this statement and so
      // outlasts the view that write_whole receives.
      auto written = write_whole(*path, as_text ? *contents : from_base64(*contents));
      if (!written) return std::unexpected("write " + path->string() + ": " + written.error());
      return nullptr;
    };
  };
  return make_plugin("fs",
                     {
                         sync_command("read_file", reader(false)),
                         sync_command("read_text_file", reader(true)),
                         sync_command("write_file", writer(false)),
                         sync_command("write_text_file", writer(true)),
                         sync_command("exists",
                                      [scope](const Call& call) -> Result {
                                        // A path outside the scope is an error here and not false,
                                        // so the page can tell "not allowed" from "not there".
                                        auto path = scoped_path(*scope, call);
                                        if (!path) return std::unexpected(path.error());
                                        std::error_code ignored;
                                        // A lookup that fails, for instance in an unreadable
                                        // folder, counts as not existing.
                                        return std::filesystem::exists(*path, ignored);
                                      }),
                     },
                     [scope](const std::shared_ptr<AppHandle>& app,
                             const Context& context) -> std::expected<void, std::string> {
                       // The data folder is required and its absence fails the setup. The config
                       // folder is optional: without a config home it is just not added.
                       auto data = app->app_data_dir();
                       if (!data) return std::unexpected("fs: app_data_dir: " + data.error());
                       scope->allow_folder(*data);
                       if (auto config = xdg_config_home())
                         scope->allow_folder(*config / context.identifier);
                       return {};
                     });
}

}  // namespace quorv::shell::plugins
