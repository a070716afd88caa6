// A provider of the user's care team, as stored.
import { z } from "zod";

export const MAX_PROVIDER_TAGS = 10;
export const PROVIDER_PREFIX = "providers-";

const text = z.string().catch("");

export const providerSchema = z.object({
  id: z.string().min(1),
  name: z.string().trim().min(1),
  specialty: text,
  organization: text,
  phone: text,
  address: text,
  website: z.string().optional().catch(undefined),
  notes: z.string().optional().catch(undefined),
  tags: z.array(z.string()).catch([]).transform((tags) => tags.slice(0, MAX_PROVIDER_TAGS)),
  createdAt: text,
  updatedAt: text,
});

export type Provider = z.infer<typeof providerSchema>;

/** The fields a person fills in; everything else the store sets. */
export type ProviderFields = Pick<Provider, "name" | "specialty" | "organization" | "phone" | "address" | "website" | "notes" | "tags">;

export const EMPTY_PROVIDER_FIELDS: ProviderFields = { name: "", specialty: "", organization: "", phone: "", address: "", website: "", notes: "", tags: [] };

export function providerSubcategory(id: string): string {
  return PROVIDER_PREFIX + id;
}
