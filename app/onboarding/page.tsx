import { OnboardingPage } from "@/components/onboarding/OnboardingPage";

export default OnboardingPage;
