// The PDF reader wants Promise.withResolvers, which the Node here may lack;
// tests and benchmarks that run the reader in Node import this first.
const promises = Promise as unknown as { withResolvers?: unknown };
promises.withResolvers ??= <T>() => {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((yes, no) => ((resolve = yes), (reject = no)));
  return { promise, resolve, reject };
};

export {};
