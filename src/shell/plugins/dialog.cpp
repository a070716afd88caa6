// The open and save file dialogs and the message box, as GTK dialogs. Every
// file the user picks joins the file-system scope for the rest of the run.
// No file picked here goes into the desktop's list of recent files.
#include <gtk/gtk.h>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

// The application's visible window, so dialogs stay above it.
GtkWindow* parent_window() {
  // The list belongs to the caller but the windows in it do not, so only the list is freed.
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* it = windows; it && !found; it = it->next) {
    auto* window = GTK_WINDOW(it->data);
    // Dialogs are passed over so that a new one is not attached to another that is about to close.
    // With no match the result stays null, which GTK takes as no parent.
    if (gtk_widget_get_visible(GTK_WIDGET(window)) && !GTK_IS_DIALOG(window)) found = window;
  }
  g_list_free(windows);
  return found;
}

// A missing key and a value that is not a string both give the fallback; a string that is present
// but empty is returned as it is.
std::string optional_text(const Json& args, const char* key, std::string fallback = {}) {
  auto found = args.find(key);
  return found != args.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// Only a JSON true counts. A number 1 or the text "true" reads as false.
bool optional_flag(const Json& args, const char* key) {
  auto found = args.find(key);
  return found != args.end() && found->is_boolean() && found->get<bool>();
}

// `filters`: [{name, extensions: ["json", …]}] as the pages pass them.
void add_filters(GtkFileChooser* chooser, const Json& args) {
  auto filters = args.find("filters");
  if (filters == args.end() || !filters->is_array()) return;
  for (const Json& entry : *filters) {
    // A malformed entry is skipped and the rest are still added. The checks must run in this
    // order, because indexing a const object needs the key to exist.
    if (!entry.is_object() || !entry.contains("extensions") || !entry["extensions"].is_array())
      continue;
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, optional_text(entry, "name").c_str());
    // Each extension turns into a glob, so "json" matches *.json; values that are not strings are
    // ignored.
    for (const Json& extension : entry["extensions"]) {
      if (extension.is_string())
        gtk_file_filter_add_pattern(filter, ("*." + extension.get<std::string>()).c_str());
    }
    // The chooser takes over the new filter's floating reference, so there is nothing to release
    // here.
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// What the response handler needs after show_chooser has returned. It lives on the heap and is
// freed by on_chooser_response.
struct Pending {
  Reply reply;
  std::shared_ptr<FsScope> scope;
  bool multiple;
};

// Takes ownership of the Pending, so it may run only once for a dialog; destroying the dialog ends
// its signals. Cancelling or closing the window leaves the answer null.
void on_chooser_response(GtkDialog* dialog, int response, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  Json answer = nullptr;
  if (response == GTK_RESPONSE_ACCEPT) {
    GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    Json paths = Json::array();
    for (GSList* it = files; it; it = it->next) {
      std::string path = static_cast<char*>(it->data);
      // The scope learns the path before the reply is sent, so a page that uses the path as soon
      // as it gets it is not refused.
      pending->scope->allow_file(path);
      paths.push_back(path);
    }
    // Both the list and the strings in it are the caller's to free; the paths were copied above.
    g_slist_free_full(files, g_free);
    // The shape follows the request, not the number of picks: one file /a/x.json is answered as
    // ["/a/x.json"] with multiple set, and as "/a/x.json" without it.
    if (pending->multiple)
      answer = paths;
    else if (!paths.empty())
      answer = paths[0];
  }
  gtk_widget_destroy(GTK_WIDGET(dialog));
  pending->reply.resolve(answer);
}

// A file chooser adds what it opened or saved to the desktop's recent files
// (recently-used.xbel), which every program of this account shows: the names of
// one member's reports and backups would be offered to the next member. The
// setting holds for this process only, and hides the recent files in its own
// dialogs too.
void keep_out_of_recent_files() {
  g_object_set(gtk_settings_get_default(), "gtk-recent-files-enabled", FALSE, nullptr);
}

void show_chooser(GtkFileChooserAction action, const Invocation& invocation,
                  std::shared_ptr<FsScope> scope) {
  keep_out_of_recent_files();
  // Arguments that are not an object count as empty, so the defaults below apply. The conditional
  // makes a temporary, which this reference keeps alive until the function ends.
  const Json& args = invocation.args.is_object() ? invocation.args : Json::object();
  bool saving = action == GTK_FILE_CHOOSER_ACTION_SAVE;
  // Saving names a single target, so the flag is ignored there and the answer is a string or null.
  bool multiple = !saving && optional_flag(args, "multiple");
  std::string title = optional_text(args, "title", saving ? "Save File" : "Open File");
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title.c_str(), parent_window(), action, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, saving ? "_Save" : "_Open",
                                                  GTK_RESPONSE_ACCEPT, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser, multiple);
  // In save mode GTK asks the user before it accepts an existing name, so the accept response
  // already includes that consent.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  std::string default_path = optional_text(args, "defaultPath");
  if (!default_path.empty()) {
    std::filesystem::path suggested(default_path);
    // When saving, /home/u/report.json opens /home/u with report.json filled in, while a bare
    // report.json fills in the name alone. The target need not exist yet, which is why folder and
    // name are set separately.
    if (saving) {
      if (suggested.has_parent_path())
        gtk_file_chooser_set_current_folder(chooser, suggested.parent_path().c_str());
      gtk_file_chooser_set_current_name(chooser, suggested.filename().c_str());
    } else if (suggested.is_absolute()) {
      // Selecting an existing file takes a full path, so a relative suggestion has no effect when
      // opening.
      gtk_file_chooser_set_filename(chooser, suggested.c_str());
    }
  }
  add_filters(chooser, args);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  // Ownership goes to the response handler through the signal's data pointer; nothing here may use
  // it afterwards.
  auto* pending = new Pending{invocation.reply, std::move(scope), multiple};
  g_signal_connect(dialog, "response", G_CALLBACK(on_chooser_response), pending);
  // Returns at once. The answer comes later from the main loop, which stays free to run while the
  // dialog is up.
  gtk_widget_show(dialog);
}

void show_message(const Call& call, const Invocation& invocation) {
  auto message = call.string("message");
  // The message is the one required argument, so the call is rejected before a dialog exists.
  if (!message) return invocation.reply.reject(message.error());
  const Json& args = invocation.args;
  std::string kind = optional_text(args, "kind", "info");
  // An unknown kind is shown as an information message instead of being refused.
  GtkMessageType type = kind == "error"     ? GTK_MESSAGE_ERROR
                        : kind == "warning" ? GTK_MESSAGE_WARNING
                                            : GTK_MESSAGE_INFO;
  // The text goes in as an argument to "%s", so a percent sign in it is shown and not read as a
  // format directive.
  GtkWidget* dialog = gtk_message_dialog_new(parent_window(), GTK_DIALOG_MODAL, type,
                                             GTK_BUTTONS_OK, "%s", message->c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), optional_text(args, "title", "Quorvane").c_str());
  // The unary plus turns the lambda into a plain function pointer, which G_CALLBACK can cast. The
  // response code is ignored: OK and closing the window both resolve with null.
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* shown, int, gpointer data) {
                     std::unique_ptr<Reply> reply(static_cast<Reply*>(data));
                     gtk_widget_destroy(GTK_WIDGET(shown));
                     reply->resolve(nullptr);
                   }),
                   new Reply(invocation.reply));
  gtk_widget_show(dialog);
}

}  // namespace

// The open and save handlers share this scope object. Their picks become usable in the fs commands
// when fs_plugin is given the same one.
Plugin dialog_plugin(std::shared_ptr<FsScope> scope) {
  return make_plugin("dialog", {
                                   {"open",
                                    [scope](const Call&, const Invocation& invocation) {
                                      show_chooser(GTK_FILE_CHOOSER_ACTION_OPEN, invocation, scope);
                                    }},
                                   {"save",
                                    [scope](const Call&, const Invocation& invocation) {
                                      show_chooser(GTK_FILE_CHOOSER_ACTION_SAVE, invocation, scope);
                                    }},
                                   {"message", show_message},
                               });
}

}  // namespace quorv::shell::plugins
