// The import boundaries of eslint.config.js, checked on small fixtures: a rule
// whose pattern stopped matching would otherwise pass silently.
import assert from "node:assert/strict";
import { test } from "node:test";
import { ESLint } from "eslint";

const eslint = new ESLint();

const cases = [
  ["lib/a.ts", 'import { Button } from "@/components/ui/button";', "no-restricted-imports"],
  ["lib/sync/a.ts", 'import Page from "../../app/page";', "no-restricted-imports"],
  ["lib/sync/a.ts", 'import { invoke } from "@/lib/host";', null],
  ["components/sync/a.ts", 'import { invoke } from "@/lib/host";', "no-restricted-imports"],
  ["app/sync/a.tsx", 'import { listen } from "../../lib/host";', "no-restricted-imports"],
  ["app/a.tsx", 'import * as host from "@/lib/host";', "no-restricted-imports"],
  ["components/a.tsx", 'import { isDesktopApp } from "@/lib/host";', null],
  ["components/a.tsx", 'import { listPeers } from "@/lib/sync/client";', null],
  ["components/a.tsx", "(globalThis as any).__QUORV__.invoke('x', {});", "no-restricted-syntax"],
  ["lib/sync/a.ts", "(globalThis as any)['__QUORV__'];", "no-restricted-syntax"],
  ["lib/host.ts", "(globalThis as any).__QUORV__;", null],
];

test("boundary rules", async (t) => {
  for (const [filePath, code, rule] of cases) {
    await t.test(`${filePath}: ${code}`, async () => {
      const [result] = await eslint.lintText(`${code}\nexport {};\n`, { filePath });
      const rules = result.messages.map((message) => message.ruleId).filter((id) => id?.startsWith("no-restricted"));
      assert.deepEqual(rules, rule ? [rule] : []);
    });
  }
});
