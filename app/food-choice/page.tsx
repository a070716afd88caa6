import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { FoodChoiceTracker } from "@/components/trackers/food-choice/FoodChoiceTracker";

export default function FoodChoicePage() {
  return (
    <BodyTrackerRoute currentPage="food-choice" back={{ label: "Back to Choice", to: "/choice" }}>
      <FoodChoiceTracker />
    </BodyTrackerRoute>
  );
}
