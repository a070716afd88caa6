// The default theme on every route: the share 2 of 2.
import { sweepRoutes } from "./accessibility-sweep.mjs";

sweepRoutes({ part: 2, of: 2 });
