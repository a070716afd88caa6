// Every theme on the representative routes and states: the share 1 of 4.
import { sweepThemes } from "./accessibility-sweep.mjs";

sweepThemes({ part: 1, of: 4 });
