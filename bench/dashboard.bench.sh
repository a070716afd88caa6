#!/usr/bin/env bash
# Unlock to a rendered dashboard with five years of data against an empty
# profile, in the same run, and the compressed first-load size of the web build.
exec bash "$(dirname "$0")/seeded-run.sh" dashboard
