// Every theme on the representative routes and states: the share 4 of 4.
import { sweepThemes } from "./accessibility-sweep.mjs";

sweepThemes({ part: 4, of: 4 });
