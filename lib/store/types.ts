// Rows of the four profile tables.

export type RecordMetadata = {
  created_at: string;
  updated_at: string;
  user_id: string;
  version: number;
  source?: string;
  deleted_at?: string;
  [field: string]: unknown;
};

export type DailyDataRecord<Content = unknown> = {
  id?: number;
  date: string;
  category: string;
  subcategory: string;
  content: Content;
  images?: string[];
  tags?: string[];
  metadata: RecordMetadata;
};

export type TagBehavior = "exclude_analytics" | "suppress_alerts" | "none";

export type UserTag = {
  id?: number;
  tag_name: string;
  color: string;
  category_restrictions: string[];
  is_hidden: boolean;
  is_system: boolean;
  behavior: TagBehavior;
  created_at: string;
  updated_at: string;
};

export type ImageBlob = {
  id?: number;
  blob_key: string;
  // Absent (or an empty object, from older merges) on a row whose file is on another device.
  blob_data?: Blob;
  filename: string;
  mime_type: string;
  size: number;
  created_at: string;
  linked_records: string[];
};

export type PatternSnapshot = {
  id?: number;
  run_at: string;
  window_days: number;
  insight_count: number;
  high_priority_count: number;
  snapshot_json: string;
  summary: string;
  is_auto: boolean;
};
