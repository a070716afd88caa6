export { AppWrapper } from "./AppWrapper";
export { UserProvider, useUser, type UserSession } from "./UserProvider";
