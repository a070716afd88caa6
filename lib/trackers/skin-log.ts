// The skin log's own rule: an event is saved only with a body location.
import type { FormState } from "./forms/schema";

export const skinCanSave = (values: FormState) => Array.isArray(values.bodyLocation) && values.bodyLocation.length > 0;
