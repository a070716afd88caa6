// @vitest-environment happy-dom
import { describe, expect, it, vi } from "vitest";
import type { ImageBlob } from "@/lib/store";
import { NOT_ON_THIS_DEVICE } from "@/lib/trackers/attachments";
import { editorText, pageNodes } from "./editorText";

const editorOf = (html: string) => {
  const root = document.createElement("div");
  root.innerHTML = html;
  return root;
};

describe("the editor's text", () => {
  it.each([
    ["text as typed", "one two", "one two"],
    ["line breaks kept in text", "first\nsecond", "first\nsecond"],
    ["lines the browser wrote as blocks", "first<div>second</div>", "first\nsecond"],
    ["an empty line between blocks", "first<div><br></div><div>third</div>", "first\n\nthird"],
    ["an empty last line", "<div>first</div><div><br></div>", "first\n"],
    ["<br> line breaks, the closing one only keeping the line visible", "first<br>second<br>", "first\nsecond"],
    ["an emptied editor", "<br>", ""],
    ["a picture anywhere", 'a<div>b<img data-blob-key="k1" src="blob:x">c</div>', "a\nb[IMAGE:k1]c"],
    ["a note standing for a picture", 'x<span data-blob-key="k2">📸 Image not found</span>y', "x[IMAGE:k2]y"],
    ["the content of other elements", "<b>bold</b> and <i>it<u>alic</u></i>", "bold and italic"],
  ])("reads %s", (_, html, text) => {
    expect(editorText(editorOf(html))).toBe(text);
  });
});

describe("filling the editor", () => {
  const blob = { blob_data: new Blob(["png"], { type: "image/png" }) } as ImageBlob;

  it("shows found pictures, notes for missing, elsewhere and unreadable ones, in order, and reads back the same text", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    // Rows synced without their bytes hold no file, or the empty object older merges stored.
    const byteless = [{ blob_key: "far" }, { blob_key: "far2", blob_data: {} }] as ImageBlob[];
    const find = async (key: string) => {
      if (key === "broken") throw new Error("unreadable");
      return key === "found" ? blob : byteless.find((row) => row.blob_key === key);
    };
    const urls: string[] = [];
    const text = "Day one\n[IMAGE:found] then [IMAGE:gone]\n[IMAGE:far][IMAGE:far2]\n[IMAGE:broken]";
    const root = editorOf("");
    root.replaceChildren(...(await pageNodes(document, text, find, urls)));
    expect(root.querySelector("img")).toMatchObject({ alt: "Pasted image" });
    expect([...root.querySelectorAll("span")].map((s) => s.textContent)).toEqual([
      "📸 Image not found",
      `📸 ${NOT_ON_THIS_DEVICE}`,
      `📸 ${NOT_ON_THIS_DEVICE}`,
      "📸 Failed to load image",
    ]);
    expect(urls).toHaveLength(1);
    expect(console.error).toHaveBeenCalledWith("Failed to load image:", "broken", expect.any(Error));
    expect(editorText(root)).toBe(text);
  });
});
