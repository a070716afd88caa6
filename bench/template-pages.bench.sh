#!/usr/bin/env bash
# A one-row-per-entry template page (genito-urinary) next to the bathroom
# page's day lists with the same two years of entries, in the same run:
# page load, the History tab over all time and the Analytics tab over a year.
exec bash "$(dirname "$0")/seeded-run.sh" template-pages
