// Routes come from the folder tree: app/<route>/page.tsx is the page of /<route>.

export function routePathOf(file: string): string {
  const route = file.replace(/^\.?\/?(app\/)?/, "").replace(/\/?page\.tsx$/, "");
  return "/" + route;
}
