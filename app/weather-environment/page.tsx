import { WeatherEnvironmentTracker } from "@/components/trackers/weather-environment/WeatherEnvironmentTracker";

export default function WeatherEnvironmentPage() {
  return <WeatherEnvironmentTracker />;
}
