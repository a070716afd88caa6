// Every theme on the representative routes and states: the share 3 of 4.
import { sweepThemes } from "./accessibility-sweep.mjs";

sweepThemes({ part: 3, of: 4 });
