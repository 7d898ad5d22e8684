// Reads one JSON string a line and answers each with a line: the JSON list of its phrases, in order.
const readline = require("readline");
const { loadDefaultJapaneseParser } = require("budoux");

const parser = loadDefaultJapaneseParser();
const lines = readline.createInterface({ input: process.stdin });
lines.on("line", (line) => {
  process.stdout.write(JSON.stringify(parser.parse(JSON.parse(line))) + "\n");
});
