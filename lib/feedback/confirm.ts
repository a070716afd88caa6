// Promise-based confirmation requests. Requests wait in a queue until a host
// (ConfirmHost) is mounted; a new request replaces the one on screen, which
// then resolves to false.
export type ConfirmOptions = {
  title?: string;
  description?: string;
  confirmText?: string;
  cancelText?: string;
  destructive?: boolean;
};

export type ConfirmRequest = ConfirmOptions & { resolve: (confirmed: boolean) => void };

type Host = (request: ConfirmRequest) => void;

let host: Host | undefined;
const queue: ConfirmRequest[] = [];

export function confirmDialog(options: ConfirmOptions = {}): Promise<boolean> {
  return new Promise((resolve) => {
    const request = { ...options, resolve };
    if (host) host(request);
    else queue.push(request);
  });
}

// Registers the mounted host and hands it the waiting requests in order.
export function attachConfirmHost(show: Host): () => void {
  host = show;
  for (const request of queue.splice(0)) show(request);
  return () => {
    if (host === show) host = undefined;
  };
}
