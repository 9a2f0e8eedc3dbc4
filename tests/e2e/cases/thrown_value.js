// A thrown value that is no Error carries no line: the report names the script.
throw "a plain text";
