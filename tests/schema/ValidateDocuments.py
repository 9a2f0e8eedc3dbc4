#!/usr/bin/env python3
"""Validates product-structure documents against docs/document.schema.json.

    ValidateDocuments.py SCHEMA DOCUMENT...

Uses the JSON Schema validator of Debian's python3-jsonschema; every error of every document
is reported with its place. Exits 1 when a document is not valid, 2 when the validator is
missing or the schema itself is not valid.
"""
import json
import sys


def reject_duplicates(pairs):
    # The reader refuses an object that names a member twice; the schema cannot say so.
    names = [name for name, _ in pairs]
    for name in names:
        if names.count(name) > 1:
            raise ValueError(f"the member {json.dumps(name)} is named twice")
    return dict(pairs)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        import jsonschema
    except ImportError:
        print("no JSON Schema validator: install python3-jsonschema (./dev does)", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    validator_class = jsonschema.validators.validator_for(schema)
    try:
        validator_class.check_schema(schema)
    except jsonschema.exceptions.SchemaError as error:
        print(f"{argv[1]}: the schema is not valid: {error.message}", file=sys.stderr)
        return 2
    validator = validator_class(schema)
    failed = 0
    for path in argv[2:]:
        try:
            with open(path, encoding="utf-8") as document_file:
                document = json.load(document_file, object_pairs_hook=reject_duplicates)
        except ValueError as error:
            print(f"{path}: {error}")
            failed += 1
            continue
        errors = sorted(validator.iter_errors(document), key=lambda e: list(e.absolute_path))
        for error in errors:
            place = "/" + "/".join(str(part) for part in error.absolute_path)
            print(f"{path}: {place}: {error.message}")
        if errors:
            failed += 1
    print(f"{len(argv) - 2 - failed} of {len(argv) - 2} documents valid")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
