// A dialog that can be opened from anywhere: the request is kept in a module
// flag, so a call made before the dialog mounted still opens it when it does.
export type OpenFlag = { open(): void; take(): boolean; subscribe(listener: () => void): () => void };

export function openFlag(): OpenFlag {
  let requested = false;
  const listeners = new Set<() => void>();
  return {
    open() {
      requested = true;
      for (const listener of listeners) listener();
    },
    take() {
      const was = requested;
      requested = false;
      return was;
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

export const medicalDisclaimerFlag = openFlag();
export const webSafetyNoticeFlag = openFlag();
export const openMedicalDisclaimer = () => medicalDisclaimerFlag.open();
export const openWebSafetyNotice = () => webSafetyNoticeFlag.open();

export const DISCLAIMER_ACK = "quorv-medical-disclaimer-ack";
export const WEB_SAFETY_ACK = "quorv-pwa-security-ack";
