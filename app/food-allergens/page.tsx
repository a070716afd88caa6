import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { FoodAllergensTracker } from "@/components/trackers/food-allergens/FoodAllergensTracker";

export default function FoodAllergensPage() {
  return (
    <BodyTrackerRoute currentPage="food-allergens">
      <FoodAllergensTracker />
    </BodyTrackerRoute>
  );
}
