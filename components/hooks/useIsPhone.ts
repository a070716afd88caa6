import { isPhone } from "@/lib/platform";
import { useWindowFlag } from "./useWindowFlag";

export function useIsPhone(): boolean {
  return useWindowFlag(isPhone);
}
