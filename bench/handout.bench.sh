#!/usr/bin/env bash
# Onboarding's first paint and the medical summary handout with a full
# profile (50 medications, 30 providers, 200 timeline events), each next to
# the dashboard route in the same run.
exec bash "$(dirname "$0")/seeded-run.sh" handout
