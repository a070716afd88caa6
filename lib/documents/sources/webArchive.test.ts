import { describe, expect, it } from "vitest";
import { archivedPages, NO_PAGE_IN_ARCHIVE } from "./webArchive";

const archive = (parts: string[]) =>
  new TextEncoder().encode(
    ['From: <Saved by Blink>', 'MIME-Version: 1.0', 'Content-Type: multipart/related;\r\n\ttype="text/html";\r\n\tboundary="--B--"', "", "", ...parts.map((part) => `----B--\r\n${part}`), "----B----", ""].join("\r\n"),
  );

describe("a web page saved as one file", () => {
  it("holds its page in quoted-printable, soft line breaks joined and bytes written as =XX", () => {
    const bytes = archive(["Content-Type: text/css\r\n\r\ntd{}", 'Content-Type: text/html\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n<td class=3D"v">H=C3=A4mo=\r\nglobin</td>']);
    expect(new TextDecoder().decode(archivedPages(bytes)[0].bytes)).toBe('<td class="v">Hämoglobin</td>');
  });

  it("holds its page in base64 with the code page its part names", () => {
    const [page] = archivedPages(archive(['Content-Type: text/html; charset="windows-1251"\r\nContent-Transfer-Encoding: base64\r\n\r\nPHA+w+Xs7uPr7uHo7TwvcD4=']));
    expect(page.charset).toBe("windows-1251");
    expect(new TextDecoder("windows-1251").decode(page.bytes)).toBe("<p>Гемоглобин</p>");
  });

  it("holds the style sheets its page links, and no other", () => {
    const sheet = (name: string, rule: string) => `Content-Type: text/css\r\nContent-Transfer-Encoding: quoted-printable\r\nContent-Location: cid:${name}@mhtml.blink\r\n\r\n${rule}`;
    const page = 'Content-Type: text/html\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n<link rel=3D"stylesheet" href=3D"cid:css-1@mhtml.blink" /><td class=3D"prior">5.6</td>';
    expect(archivedPages(archive([page, sheet("css-1", ".prior{display:=\r\nnone}"), sheet("css-2", ".shown{display:none}")]))[0].sheets).toEqual([".prior{display:none}"]);
  });

  it("holds the frames its page shows after the page", () => {
    const part = (location: string, html: string) => `Content-Type: text/html\r\nContent-Location: ${location}\r\n\r\n${html}`;
    const pages = archivedPages(archive([part("https://portal.example/", '<iframe src="cid:frame-1"></iframe>'), part("cid:frame-1", "<td>Ferritin</td>")]));
    expect(pages.map((page) => new TextDecoder().decode(page.bytes))).toEqual(['<iframe src="cid:frame-1"></iframe>', "<td>Ferritin</td>"]);
  });

  it("is refused with a sentence where it holds no page", () => {
    expect(() => archivedPages(archive(["Content-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\niVBORw0KGgo="]))).toThrow(NO_PAGE_IN_ARCHIVE);
  });
});
