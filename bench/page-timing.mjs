// Timing helpers of the page benchmarks: route changes inside the running
// app, the time a step takes in the page's own clock, and the median of runs.
export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export const visit = (page, path) =>
  page.evaluate((to) => {
    window.history.pushState(null, "", to);
    window.dispatchEvent(new PopStateEvent("popstate"));
  }, path);

export async function timed(page, step) {
  const started = await page.evaluate(() => performance.now());
  await step();
  return (await page.evaluate(() => performance.now())) - started;
}
