// The mark an entry added by an AI client through AI Access carries in its
// `source`, and the test for it that the pages and the report share.
export const AI_SOURCE = "ai-mcp";

export const isAiAdded = (entry: Readonly<Record<string, unknown>>) => entry.source === AI_SOURCE;
