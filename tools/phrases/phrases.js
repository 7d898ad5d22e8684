// Reads one JSON string a line and answers each with a line: the JSON list of its phrases, in order.
const path = require("path");
const readline = require("readline");

// The parser and its Japanese model, without the package's HTML half, which needs a newer Node.js than Debian's.
const folder = path.dirname(require.resolve("budoux"));
const { Parser } = require(path.join(folder, "parser.js"));
const { model } = require(path.join(folder, "data", "models", "ja.js"));

const parser = new Parser(model);
const lines = readline.createInterface({ input: process.stdin });
lines.on("line", (line) => {
  process.stdout.write(JSON.stringify(parser.parse(JSON.parse(line))) + "\n");
});
