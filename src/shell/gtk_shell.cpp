// The GTK 3 + WebKitGTK backend of the window shell.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <sys/random.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

#include "common/stderr_line.h"
#include "common/version.h"
#include "shell/bridge_script.h"
#include "shell/local_storage.h"
#include "shell/long_texts.h"
#include "shell/plugins/plugins.h"
#include "shell/shell.h"
#include "shell/sni_tray.h"

namespace quorv::shell {

namespace {

// Static initialisation runs on the thread that starts the program: GTK's.
const std::thread::id kMainThread = std::this_thread::get_id();

// Runs `fn` on the main thread: at once when called there, otherwise queued to
// its loop. Never on another thread, not even while no loop runs (before the
// start, after the end): GTK, WebKit and JavaScriptCore are touched from the
// main thread alone.
void on_main(std::function<void()> fn) {
  if (std::this_thread::get_id() == kMainThread) return fn();
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(fn)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(source, nullptr);
  g_source_unref(source);
}

std::string random_nonce() {
  unsigned char bytes[16];
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return {};
  gchar* encoded = g_base64_encode(bytes, sizeof bytes);
  std::string nonce(encoded);
  g_free(encoded);
  return nonce;
}

// A JavaScript string literal holding `text`; ASCII-only so no character can end it early.
std::string js_string(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', true, Json::error_handler_t::replace);
}

class GtkWindowHandle : public Window {
 public:
  GtkWindowHandle(std::string label, GtkWidget* widget)
      : label_(std::move(label)), widget_(widget) {
    g_object_add_weak_pointer(G_OBJECT(widget_), reinterpret_cast<gpointer*>(&widget_));
  }
  std::string label() const override { return label_; }
  std::expected<void, std::string> show() override {
    return on_widget([](GtkWidget* w) { gtk_widget_show(w); });
  }
  std::expected<void, std::string> hide() override {
    return on_widget([](GtkWidget* w) { gtk_widget_hide(w); });
  }
  std::expected<void, std::string> set_focus() override {
    return on_widget([](GtkWidget* w) { gtk_window_present(GTK_WINDOW(w)); });
  }
  std::expected<void, std::string> request_close() override {
    return on_widget([](GtkWidget* w) { gtk_window_close(GTK_WINDOW(w)); });
  }
  GtkWidget* widget() const { return widget_; }

 private:
  template <class F>
  std::expected<void, std::string> on_widget(F action) {
    on_main([this, action] {
      if (widget_) action(widget_);
    });
    return {};
  }

  std::string label_;
  GtkWidget* widget_;  // cleared by GObject when the window is destroyed
};

class GtkApp : public AppHandle, public std::enable_shared_from_this<GtkApp> {
 public:
  GtkApp(Builder::Parts parts, Context context)
      : parts_(std::move(parts)), context_(std::move(context)) {}

  std::expected<int, std::string> run();

  void emit(std::string_view event, const Json& payload) override {
    std::string script =
        "window.__QUORV_EMIT__ && window.__QUORV_EMIT__(" + js_string(event) + ", " +
        js_string(payload.dump(-1, ' ', false, Json::error_handler_t::replace)) + ");";
    std::weak_ptr<GtkApp> weak = weak_from_this();
    on_main([weak, script = std::move(script)] {
      auto app = weak.lock();
      if (!app || !app->view_) return;
      webkit_web_view_evaluate_javascript(app->view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                          nullptr, nullptr);
    });
  }
  void exit(int code) override {
    exit_code_.store(code);
    std::weak_ptr<GtkApp> weak = weak_from_this();
    on_main([weak] {
      auto app = weak.lock();
      if (!app) return gtk_main_quit();
      app->after_page_writes([] { gtk_main_quit(); });
    });
  }
  std::expected<std::filesystem::path, std::string> app_data_dir() override {
    return xdg_app_data_dir(context_.identifier);
  }
  std::shared_ptr<Window> window(std::string_view label) override {
    if (main_window_ && main_window_->widget() && main_window_->label() == label)
      return main_window_;
    return nullptr;
  }
  std::expected<void, std::string> add_tray(TraySpec spec) override {
    GDBusConnection* bus = plugins::session_bus();
    if (!bus) return std::unexpected(std::string("tray: no session bus"));
    auto tray = SniTray::create(bus, std::move(spec));
    if (!tray) return std::unexpected(tray.error());
    trays_.push_back(std::move(*tray));
    return {};
  }
  StateRegistry& state() override { return *parts_.state; }
  Runtime& runtime() override { return runtime_; }

 private:
  std::expected<WebKitWebContext*, std::string> create_web_context();
  void create_main_window(const WindowConfig& config, WebKitWebContext* web_context);
  Reply reply_channel(WebKitScriptMessageReply* reply, bool cut_long);
  void answer_bridge(JSCValue* message, WebKitScriptMessageReply* reply);
  void serve(WebKitURISchemeRequest* request);
  void after_page_writes(std::function<void()> then);

  Builder::Parts parts_;
  Context context_;
  Runtime runtime_;
  std::atomic<int> exit_code_{0};
  WebKitWebView* view_ = nullptr;
  std::shared_ptr<GtkWindowHandle> main_window_;
  std::vector<std::unique_ptr<SniTray>> trays_;  // main thread only
  std::shared_ptr<LongTexts> long_texts_ = std::make_shared<LongTexts>();
  bool leaving_ = false;  // main thread only: the window or the application is on its way out
};

// How long closing or quitting waits at most for the page's last writes (a
// page that no longer answers): the window goes then all the same.
constexpr guint kPageWritesWaitMs = 5000;

// The page is asked to end the writes it still has to make (words typed
// within its auto-save pause): a window that goes first takes the web content
// process with it, and the writes with the process. `then` runs once, when the
// page has answered or failed to, or after the wait. Main thread only.
void GtkApp::after_page_writes(std::function<void()> then) {
  if (!view_) return then();
  if (leaving_) return;  // already asked: the first ask's `then` ends it
  leaving_ = true;
  struct Leave {
    std::function<void()> then;
    int holders = 2;  // the page's answer and the timer
    void release() {
      if (then) std::exchange(then, nullptr)();
      if (--holders == 0) delete this;
    }
  };
  auto* leave = new Leave{std::move(then)};
  g_timeout_add(
      kPageWritesWaitMs,
      +[](gpointer data) -> gboolean {
        static_cast<Leave*>(data)->release();
        return G_SOURCE_REMOVE;
      },
      leave);
  webkit_web_view_call_async_javascript_function(
      view_,
      "const writes = window.__QUORV_BEFORE_CLOSE__; if (typeof writes === 'function') await "
      "writes(); return true;",
      -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* view, GAsyncResult* result, gpointer data) {
        GError* error = nullptr;
        if (JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
                WEBKIT_WEB_VIEW(view), result, &error))
          g_object_unref(value);
        if (error) g_error_free(error);
        static_cast<Leave*>(data)->release();
      },
      leave);
}

GdkPixbuf* window_icon() {
  auto png = default_window_icon_png();
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  GdkPixbuf* icon = nullptr;
  if (gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr))
    icon = GDK_PIXBUF(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader)));
  g_object_unref(loader);
  return icon;
}

std::expected<WebKitWebContext*, std::string> GtkApp::create_web_context() {
  auto data_dir = app_data_dir();
  if (!data_dir) return std::unexpected("app_data_dir: " + data_dir.error());
  if (auto made = create_private_dir(*data_dir); !made)
    return std::unexpected("app_data_dir: " + made.error());
  // The web view's storage (profiles in IndexedDB, preferences in local storage)
  // lives here for ever: moving it, or the origin, would lose every profile.
  std::string data = (*data_dir / kWebViewDataDir).string();
  // Values sealed at the last unlock leave no clear copy in the local-storage
  // files: they are rewritten here, before the web view opens them.
  if (claim_data_dir(*data_dir)) {
    auto compacted = compact_local_storage(data);
    stderr_line(compacted
                    ? "Rewrote " + std::to_string(*compacted) + " local-storage file(s)"
                    : "Rewriting the local-storage files did not complete: " + compacted.error());
  }
  std::string cache = (*data_dir / "webview-cache").string();
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* web_context = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);

  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kUriScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kUriScheme);
  webkit_web_context_register_uri_scheme(
      web_context, kUriScheme,
      [](WebKitURISchemeRequest* request, gpointer self) {
        static_cast<GtkApp*>(self)->serve(request);
      },
      this, nullptr);
  return web_context;
}

void GtkApp::serve(WebKitURISchemeRequest* request) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto served = serve_asset(context_.assets, path ? path : "/", random_nonce());
  if (!served) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, served.error().c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  GBytes* bytes = g_bytes_new(served->body.data(), served->body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, served->body.size());
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, served->mime_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", served->mime_type.c_str());
  if (!served->csp.empty())
    soup_message_headers_append(headers, "Content-Security-Policy", served->csp.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

Reply GtkApp::reply_channel(WebKitScriptMessageReply* reply, bool cut_long) {
  webkit_script_message_reply_ref(reply);
  // The answer travels back as one JSON text, so a rejection is always a plain
  // string. It goes as the reply's message text, which the bridge script reads
  // as the envelope it is, not as a JavaScript value: a value must be made in a
  // JavaScript context of this process, and the only one that is safe is
  // WebKit's own, which it destroys once the bridge has been idle a while.
  // Holding that one past then, or making another, leaves two virtual
  // machines on this thread, and destroying either crashed the host in
  // JavaScriptCore (a sync answered late, over a slow or cut link).
  auto deliver = [reply](std::string envelope) {
    on_main([reply, envelope = std::move(envelope)] {
      webkit_script_message_reply_return_error_message(reply, envelope.c_str());
      webkit_script_message_reply_unref(reply);
    });
  };
  return Reply(
      [weak = weak_from_this(), texts = long_texts_, deliver, cut_long](bool ok, std::string text) {
        if (!ok)
          return deliver(Json{{"ok", false}, {"error", text}}.dump(-1, ' ', false,
                                                                   Json::error_handler_t::replace));
        auto app = weak.lock();
        if (!cut_long || !app || text.size() < kLongTextBytes) return deliver(ok_envelope(text));
        // Cut on a worker: parsing a long answer would hold the main loop.
        app->runtime_.spawn([texts, deliver, text = std::move(text)]() mutable {
          deliver(answer_envelope(*texts, std::move(text)));
        });
      });
}

void GtkApp::answer_bridge(JSCValue* message, WebKitScriptMessageReply* reply) {
  // A page of another site that came into the window (a link dropped on it,
  // say) would otherwise reach every command, the AI-access token among them.
  const char* shown = webkit_web_view_get_uri(view_);
  if (!is_own_page(shown ? shown : ""))
    return reply_channel(reply, false).reject("the host answers only the app's own pages");
  GBytes* bytes = jsc_value_is_string(message) ? jsc_value_to_string_as_bytes(message) : nullptr;
  gsize size = 0;
  const char* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes, &size)) : nullptr;
  const std::string_view raw(data ? data : "", size);
  if (raw.starts_with(kPieceMessage)) {
    answer_piece_message(*long_texts_, raw, reply_channel(reply, false));
    if (bytes) g_bytes_unref(bytes);
    return;
  }
  Json call = Json::parse(raw, nullptr, false);
  if (bytes) g_bytes_unref(bytes);
  const bool valid = call.is_object() && call.contains("cmd") && call["cmd"].is_string();
  std::string command = valid ? call["cmd"].get<std::string>() : "";
  // A piece of a long text is no longer than one.
  Reply channel = reply_channel(reply, command != kTakeCommand);
  if (!valid) return channel.reject("invalid bridge message");
  Json args = call.contains("args") ? std::move(call["args"]) : Json::object();
  if (command == kTakeCommand) return answer_take_call(*long_texts_, args, channel);
  if (call.contains("long_texts")) {
    if (auto spliced = long_texts_->splice(args, call["long_texts"]); !spliced)
      return channel.reject(spliced.error());
  }
  route_invocation(parts_, context_,
                   Invocation{std::move(command), std::move(args), channel, shared_from_this()});
}

void GtkApp::create_main_window(const WindowConfig& config, WebKitWebContext* web_context) {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* bridge =
      webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, bridge);
  webkit_user_script_unref(bridge);
  for (const Plugin& plugin : parts_.plugins) {
    if (plugin.init_script.empty()) continue;
    WebKitUserScript* script =
        webkit_user_script_new(plugin.init_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }
  g_signal_connect(content, "script-message-with-reply-received::quorv",
                   G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* message,
                                  WebKitScriptMessageReply* reply, gpointer self) -> gboolean {
                     static_cast<GtkApp*>(self)->answer_bridge(message, reply);
                     return TRUE;
                   }),
                   this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "quorv", nullptr);

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context,
                                       "user-content-manager", content,
#ifdef QUORV_AUTOMATION
                                       "is-controlled-by-automation", TRUE,
#endif
                                       nullptr));
  g_object_unref(content);
  // A page left for another is closed, never kept for going back: one kept
  // would hold its open store transactions, and the page after it would wait
  // on them for ever.
  webkit_settings_set_enable_page_cache(webkit_web_view_get_settings(view_), FALSE);
#ifdef QUORV_AUTOMATION
  webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view_),
                                                              TRUE);
#endif

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), config.title.c_str());
  if (GdkPixbuf* icon = window_icon()) {
    gtk_window_set_icon(GTK_WINDOW(window), icon);
    g_object_unref(icon);
  }
  gtk_window_set_default_size(GTK_WINDOW(window), static_cast<int>(config.width),
                              static_cast<int>(config.height));
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view_));
  main_window_ = std::make_shared<GtkWindowHandle>(config.label, window);

  g_signal_connect(window, "delete-event",
                   G_CALLBACK(+[](GtkWidget* widget, GdkEvent*, gpointer self) -> gboolean {
                     auto* app = static_cast<GtkApp*>(self);
                     WindowEvent event{WindowEvent::Kind::CloseRequested};
                     if (app->parts_.window_event && app->main_window_)
                       app->parts_.window_event(*app, *app->main_window_, event);
                     if (event.close_prevented) return TRUE;
                     app->after_page_writes([widget] { gtk_widget_destroy(widget); });
                     return TRUE;
                   }),
                   this);
  g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     // The last window closed: the application ends normally.
                     auto* app = static_cast<GtkApp*>(self);
                     app->view_ = nullptr;
                     app->exit(0);
                   }),
                   this);

  // A web content process that ends unexpectedly leaves a blank window; load
  // the page again. Its keys went with the process, so the profile is locked
  // as after a restart.
  g_signal_connect(
      view_, "web-process-terminated",
      G_CALLBACK(+[](WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
        if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
        stderr_line(
            std::string("[quorv-shell] the web content process ended (") +
            (reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "memory limit" : "crash") +
            "); reloading the page");
        webkit_web_view_reload(view);
      }),
      nullptr);

  // A new document: the long texts the old one had in flight are never asked for.
  g_signal_connect(view_, "load-changed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                     if (event == WEBKIT_LOAD_COMMITTED)
                       static_cast<GtkApp*>(self)->long_texts_->clear();
                   }),
                   this);

  std::string url = std::string(kOrigin) + "/" + config.page;
  webkit_web_view_load_uri(view_, url.c_str());
  gtk_widget_show_all(window);
}

std::expected<int, std::string> GtkApp::run() {
  auto failed_to_run = [this](const std::string& cause) {
    return std::unexpected("error while running the " + context_.product_name +
                           " application: " + cause);
  };
  if (!gtk_init_check(nullptr, nullptr)) return failed_to_run("gtk init: cannot open the display");
  auto web_context = create_web_context();
  if (!web_context) return failed_to_run(web_context.error());
#ifdef QUORV_AUTOMATION
  webkit_web_context_set_automation_allowed(*web_context, TRUE);
  g_signal_connect(
      *web_context, "automation-started",
      G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
        WebKitApplicationInfo* info = webkit_application_info_new();
        webkit_application_info_set_name(info, "Quorvane");
        webkit_application_info_set_version(info, kAppVersionMajor, kAppVersionMinor,
                                            kAppVersionPatch);
        webkit_automation_session_set_application_info(session, info);
        webkit_application_info_unref(info);
        g_signal_connect(session, "create-web-view",
                         G_CALLBACK(+[](WebKitAutomationSession*, gpointer app) -> WebKitWebView* {
                           return static_cast<GtkApp*>(app)->view_;
                         }),
                         self);
      }),
      this);
#endif
  for (const Plugin& plugin : parts_.plugins) {
    if (!plugin.setup) continue;
    if (auto ready = plugin.setup(shared_from_this(), context_); !ready)
      return failed_to_run(ready.error());
  }
  for (const WindowConfig& config : context_.windows) create_main_window(config, *web_context);

  std::string setup_error;
  std::pair<GtkApp*, std::string*> setup_args{this, &setup_error};
  g_idle_add_full(
      G_PRIORITY_HIGH,
      [](gpointer data) -> gboolean {
        auto [app, error] = *static_cast<std::pair<GtkApp*, std::string*>*>(data);
        if (!app->parts_.setup) return G_SOURCE_REMOVE;
        if (auto done = app->parts_.setup(app->shared_from_this()); !done) {
          *error = done.error();
          gtk_main_quit();
        }
        return G_SOURCE_REMOVE;
      },
      &setup_args, nullptr);
  gtk_main();
  if (!setup_error.empty())
    return std::unexpected("Failed to setup app: error encountered during setup hook: " +
                           setup_error);
  return exit_code_.load();
}

}  // namespace

std::expected<int, std::string> Builder::run(Context context) {
  auto app = std::make_shared<GtkApp>(std::move(parts_), std::move(context));
  return app->run();
}

}  // namespace quorv::shell
