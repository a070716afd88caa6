import { describe, expect, it } from "vitest";
import { archivedPage, NO_PAGE_IN_ARCHIVE } from "./webArchive";

const archive = (parts: string[]) =>
  new TextEncoder().encode(
    ['From: <Saved by Blink>', 'MIME-Version: 1.0', 'Content-Type: multipart/related;\r\n\ttype="text/html";\r\n\tboundary="--B--"', "", "", ...parts.map((part) => `----B--\r\n${part}`), "----B----", ""].join("\r\n"),
  );

describe("a web page saved as one file", () => {
  it("holds its page in quoted-printable, soft line breaks joined and bytes written as =XX", () => {
    const bytes = archive(["Content-Type: text/css\r\n\r\ntd{}", 'Content-Type: text/html\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n<td class=3D"v">H=C3=A4mo=\r\nglobin</td>']);
    expect(new TextDecoder().decode(archivedPage(bytes).bytes)).toBe('<td class="v">Hämoglobin</td>');
  });

  it("holds its page in base64 with the code page its part names", () => {
    const page = archivedPage(archive(['Content-Type: text/html; charset="windows-1251"\r\nContent-Transfer-Encoding: base64\r\n\r\nPHA+w+Xs7uPr7uHo7TwvcD4=']));
    expect(page.charset).toBe("windows-1251");
    expect(new TextDecoder("windows-1251").decode(page.bytes)).toBe("<p>Гемоглобин</p>");
  });

  it("holds the style sheets its page links, and no other", () => {
    const sheet = (name: string, rule: string) => `Content-Type: text/css\r\nContent-Transfer-Encoding: quoted-printable\r\nContent-Location: cid:${name}@mhtml.blink\r\n\r\n${rule}`;
    const page = 'Content-Type: text/html\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n<link rel=3D"stylesheet" href=3D"cid:css-1@mhtml.blink" /><td class=3D"prior">5.6</td>';
    expect(archivedPage(archive([page, sheet("css-1", ".prior{display:=\r\nnone}"), sheet("css-2", ".shown{display:none}")])).sheets).toEqual([".prior{display:none}"]);
  });

  it("is refused with a sentence where it holds no page", () => {
    expect(() => archivedPage(archive(["Content-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\niVBORw0KGgo="]))).toThrow(NO_PAGE_IN_ARCHIVE);
  });
});
