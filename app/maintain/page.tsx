import { Wrench } from "lucide-react";
import { BackLink } from "@/components/hubs/BackLink";
import { HubHeader } from "@/components/hubs/HubHeader";
import { TileCard } from "@/components/hubs/TileCard";
import { PageContainer } from "@/components/shell/PageContainer";
import { MAINTAIN_ITEMS } from "@/lib/hubs/otherHubs";

export default function MaintainHubPage() {
  return (
    <PageContainer currentPage="maintain">
      <HubHeader icon={<Wrench aria-hidden className="h-8 w-8 text-primary" />} title="Maintain" subtitle="Upkeep, devices, and ongoing care management" />
      <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
        {MAINTAIN_ITEMS.map((item) => (
          <TileCard key={item.id} {...item} available={item.status === "available"} />
        ))}
      </div>
      <BackLink text="← Back to Home" />
    </PageContainer>
  );
}
