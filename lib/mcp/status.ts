// The host's AI-access server as the settings see it: its status, and the
// texts built from it and a profile's token (address, masked token,
// ready-made client configurations).
import { z } from "zod";
import { invoke } from "@/lib/host";
import { setPref } from "@/lib/prefs";
import { ACCESS_PREF, type AccessLevel } from "./tools";

export const DEFAULT_PORT = 47320;

const McpStatusSchema = z.object({
  enabled: z.boolean(),
  running: z.boolean(),
  port: z.number().int().nullish(),
  url: z.string().nullish(),
});

export type McpStatus = z.infer<typeof McpStatusSchema>;

export const parseMcpStatus = (answer: unknown): McpStatus => McpStatusSchema.parse(answer);
export const getMcpStatus = () => invoke("mcp_get_status").then(parseMcpStatus);

export function setMcpAccessLevel(level: AccessLevel): void {
  setPref(ACCESS_PREF, level === "off" ? "false" : level);
}

export function mcpAddress(status: Pick<McpStatus, "url" | "port">): string {
  return status.url || `http://127.0.0.1:${status.port ?? DEFAULT_PORT}/mcp`;
}

export function maskToken(token: string): string {
  return token ? `${token.slice(0, 6)}…${token.slice(-4)}` : "";
}

export function assistantCommand(address: string, token: string): string {
  return `claude mcp add --transport http quorvane ${address} --header "Authorization: Bearer ${token}"`;
}

export function clientConfig(address: string, token: string): string {
  const server = { type: "http", url: address, headers: { Authorization: `Bearer ${token}` } };
  return JSON.stringify({ mcpServers: { quorvane: server } }, null, 2);
}
