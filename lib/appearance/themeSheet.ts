// Waiting until a theme's own style sheet applies, so that its tokens can be
// read: a frame after the sheet loaded (or failed), or a frame when there is
// no sheet to wait for. `cancel` abandons the wait.
export function afterThemeSheet(theme: string, then: () => void): () => void {
  let live = true;
  const nextFrame = () => requestAnimationFrame(() => live && then());
  const link = document.head.querySelector<HTMLLinkElement>(`link[data-theme="${CSS.escape(theme)}"]`);
  if (!link || link.sheet) nextFrame();
  else {
    const done = () => {
      link.removeEventListener("load", done);
      link.removeEventListener("error", done);
      nextFrame();
    };
    link.addEventListener("load", done);
    link.addEventListener("error", done);
  }
  return () => {
    live = false;
  };
}
