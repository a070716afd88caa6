// The month calendar of the cycle: menstrual, fertile and ovulation days marked.
import { format } from "date-fns";
import { DayPicker, type Modifiers } from "react-day-picker";
import "react-day-picker/style.css";

export type CycleMarks = { menstrual: Date[]; fertile: Date[]; ovulation: Date[] };

type Props = { selected: string; onSelect: (date: string) => void; className?: string; modifiers?: CycleMarks };

const noonOf = (date: string) => new Date(`${date}T12:00:00`);

export const MARK_CLASSES = {
  menstrual: "bg-red-200 text-red-900 rounded-full dark:bg-red-900 dark:text-red-100",
  fertile: "bg-green-200 text-green-900 rounded-full dark:bg-green-900 dark:text-green-100",
  ovulation: "ring-2 ring-purple-500 rounded-full font-bold",
};

const MARK_WORDS = { menstrual: "menstrual day", fertile: "fertile day", ovulation: "ovulation" } as const;

/** "Tuesday, December 1, 2026, menstrual day": the visible day number as a word, then the day's marks. */
function dayLabel(date: Date, modifiers: Modifiers): string {
  const marks = (Object.keys(MARK_WORDS) as (keyof typeof MARK_WORDS)[]).filter((k) => modifiers[k]).map((k) => MARK_WORDS[k]);
  return [format(date, "EEEE, MMMM d, yyyy"), ...marks, ...(modifiers.selected ? ["selected"] : [])].join(", ");
}

export function CycleCalendar({ selected, onSelect, className = "", modifiers }: Props) {
  return (
    <DayPicker
      mode="single"
      className={className}
      selected={noonOf(selected)}
      defaultMonth={noonOf(selected)}
      onSelect={(date) => date && onSelect(format(date, "yyyy-MM-dd"))}
      modifiers={modifiers}
      modifiersClassNames={MARK_CLASSES}
      labels={{ labelDayButton: dayLabel }}
    />
  );
}
