// Tests run outside a browser: saved web pages are parsed by a stand-in DOMParser.
import { Window } from "happy-dom";

globalThis.DOMParser ??= new Window().DOMParser as unknown as typeof DOMParser;
