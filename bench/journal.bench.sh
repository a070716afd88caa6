#!/usr/bin/env bash
# The journal's export and auto-save over five years of pages, next to a plain
# JSON stringify of the same rows in the same run.
exec bash "$(dirname "$0")/seeded-run.sh" journal
