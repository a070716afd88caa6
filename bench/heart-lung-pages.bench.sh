#!/usr/bin/env bash
# The cardiac, respiratory, neuro, dysautonomia, pulse oximetry, vitals and
# brain fog pages next to the seizure page with the same year of daily
# entries, in the same run: page load and the first render of History and
# Analytics.
exec bash "$(dirname "$0")/seeded-run.sh" heart-lung-pages
