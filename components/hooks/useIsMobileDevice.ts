import { isMobileDevice } from "@/lib/platform";
import { useWindowFlag } from "./useWindowFlag";

export function useIsMobileDevice(): boolean {
  return useWindowFlag(isMobileDevice);
}
