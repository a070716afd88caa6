// The default theme on every route: the share 1 of 2.
import { sweepRoutes } from "./accessibility-sweep.mjs";

sweepRoutes({ part: 1, of: 2 });
