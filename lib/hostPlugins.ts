// The window shell's plugin commands that the pages use, in one place: the
// argument shapes of each call live here and nowhere else. Arguments are flat
// objects; bytes cross the bridge as base64 text.
import { invoke, listen } from "@/lib/host";

function bytesToBase64(bytes: Uint8Array): string {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

export type FileFilter = { name: string; extensions: string[] };

export type HostNotification = {
  id?: number;
  title: string;
  body: string;
  channelId?: string;
  actionTypeId?: string;
  schedule?: unknown;
};

export const notificationPlugin = {
  isPermissionGranted: () => invoke<boolean>("plugin:notification|is_permission_granted"),
  requestPermission: () => invoke<string>("plugin:notification|request_permission"),
  notify: (note: HostNotification) => invoke<void>("plugin:notification|notify", note),
  cancel: (ids: number[]) => invoke<void>("plugin:notification|cancel", { notifications: ids }),
  createChannel: (channel: Record<string, unknown>) => invoke<void>("plugin:notification|create_channel", { ...channel }),
  // Notification actions arrive as host events; the payload names the notification.
  onAction: (handler: (notification: { actionTypeId?: string }) => void) =>
    listen<{ notification?: { actionTypeId?: string }; actionTypeId?: string }>("notification-action", (payload) =>
      handler(payload.notification ?? payload),
    ),
  onReceived: (handler: (notification: { actionTypeId?: string }) => void) =>
    listen<{ actionTypeId?: string }>("notification-received", handler),
};

export const dialogPlugin = {
  save: (defaultPath: string, filters?: FileFilter[]) =>
    invoke<string | null>("plugin:dialog|save", { defaultPath, ...(filters?.length ? { filters } : {}) }),
  open: () => invoke<string | string[] | null>("plugin:dialog|open", { multiple: false }),
};

export const fsPlugin = {
  writeTextFile: (path: string, contents: string) => invoke<void>("plugin:fs|write_text_file", { path, contents }),
  writeFile: (path: string, data: Uint8Array) => invoke<void>("plugin:fs|write_file", { path, data: bytesToBase64(data) }),
  readTextFile: (path: string) => invoke<string>("plugin:fs|read_text_file", { path }),
};

export const openerPlugin = {
  openUrl: (url: string) => invoke<void>("plugin:opener|open_url", { url }),
};
