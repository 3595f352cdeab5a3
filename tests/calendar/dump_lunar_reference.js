// Writes the reference conversion of every lunar date candidate of 1900..2000, one line
// each: year month leap day valid solarYear solarMonth solarDay (zeros when invalid), after
// a few '#' lines that say where the conversions come from.
// Run by make_lunar_reference, which installs the package it names.
'use strict';
const fs = require('fs');
const KoreanLunarCalendar = require('korean-lunar-calendar');

const output = process.argv[2];
if (!output) {
    console.error('usage: node dump_lunar_reference.js OUTPUT');
    process.exit(2);
}
const reference = require('korean-lunar-calendar/package.json');
const calendar = new KoreanLunarCalendar();
const lines = [
    `# Lunar conversions of the Korean standard, from the npm package ${reference.name} ${reference.version} (${reference.license} licence).`,
    '# Made by tests/calendar/make_lunar_reference; do not edit by hand.',
    '# year month leap day valid solarYear solarMonth solarDay',
];
for (let year = 1900; year <= 2000; year++) {
    for (let month = 1; month <= 12; month++) {
        for (const leap of [0, 1]) {
            for (let day = 1; day <= 30; day++) {
                if (calendar.setLunarDate(year, month, day, leap === 1)) {
                    const s = calendar.getSolarCalendar();
                    lines.push(`${year} ${month} ${leap} ${day} 1 ${s.year} ${s.month} ${s.day}`);
                } else {
                    lines.push(`${year} ${month} ${leap} ${day} 0 0 0 0`);
                }
            }
        }
    }
}
fs.writeFileSync(output, lines.join('\n') + '\n');
