// Typed calls of the desktop host's plugins (dialogs, files, notifications,
// outside links, launch at login). Each goes through the host door, so outside
// the desktop app every call rejects with NOT_DESKTOP.
import { invoke, listen } from "./host";
import { base64ToBytes, bytesToBase64 } from "./session/base64";

export type FileFilter = { name: string; extensions: string[] };

const plugin = <T>(name: string, command: string, args: Record<string, unknown> = {}) =>
  invoke<T>(`plugin:${name}|${command}`, args);

// Bytes cross the bridge as base64 text.
export { base64ToBytes, bytesToBase64 };

export const dialog = {
  // The picked path (paths with `multiple`), or null when the user cancelled.
  open: (options: { title?: string; defaultPath?: string; filters?: FileFilter[]; multiple?: boolean } = {}) =>
    plugin<string | string[] | null>("dialog", "open", options),
  save: (options: { title?: string; defaultPath?: string; filters?: FileFilter[] } = {}) =>
    plugin<string | null>("dialog", "save", options),
  message: (message: string, options: { title?: string; kind?: "info" | "warning" | "error" } = {}) =>
    plugin<null>("dialog", "message", { message, ...options }),
};

// Only files picked in a dialog during this run (and the app's own folders)
// can be read or written; any other path is refused.
export const fs = {
  readFile: async (path: string) => base64ToBytes(await plugin<string>("fs", "read_file", { path })),
  readTextFile: (path: string) => plugin<string>("fs", "read_text_file", { path }),
  writeFile: (path: string, bytes: Uint8Array) =>
    plugin<null>("fs", "write_file", { path, data: bytesToBase64(bytes) }),
  writeTextFile: (path: string, contents: string) => plugin<null>("fs", "write_text_file", { path, contents }),
  exists: (path: string) => plugin<boolean>("fs", "exists", { path }),
};

export type DesktopNotification = {
  title: string;
  body?: string;
  id?: number;
  channelId?: string;
  actionTypeId?: string;
  schedule?: unknown;
};

type NotificationEvent = { actionTypeId?: string; notification?: { actionTypeId?: string } };

export const notification = {
  // True, false, or null while the user has not been asked.
  isPermissionGranted: () => plugin<boolean | null>("notification", "is_permission_granted"),
  requestPermission: () => plugin<"granted" | "denied" | "default">("notification", "request_permission"),
  createChannel: (channel: { id: string; name: string; description?: string } & Record<string, unknown>) =>
    plugin<null>("notification", "create_channel", channel),
  // A notification with the id of one still shown replaces it.
  notify: (note: DesktopNotification) => plugin<null>("notification", "notify", note),
  cancel: (ids: number[]) => plugin<null>("notification", "cancel", { notifications: ids }),
  // A chosen notification action, and a notification shown while the app is open.
  onAction: (handler: (note: { actionTypeId?: string }) => void) =>
    listen<NotificationEvent>("notification-action", (payload) => handler(payload.notification ?? payload)),
  onReceived: (handler: (note: { actionTypeId?: string }) => void) =>
    listen<NotificationEvent>("notification-received", handler),
};

export const opener = {
  // http, https, mailto and tel links only.
  openUrl: (url: string) => plugin<null>("opener", "open_url", { url }),
};

export const autostart = {
  enable: () => plugin<null>("autostart", "enable"),
  disable: () => plugin<null>("autostart", "disable"),
  isEnabled: () => plugin<boolean>("autostart", "is_enabled"),
};
