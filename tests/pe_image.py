"""Reads what the checks need from a 32-bit Windows program's bytes: its
header fields, its imports by name and its resources. Nothing is run."""

import struct

IMPORT_DIRECTORY, RESOURCE_DIRECTORY, DELAY_IMPORT_DIRECTORY = 1, 2, 13
RT_MANIFEST = 24


class PeImage:
    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a Windows program")
        (self.machine, sections, _, _, _, optional_size,
         self.characteristics) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        if self.magic != 0x10B:
            raise ValueError("not a PE32 image")
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        count = struct.unpack_from("<I", data, optional + 92)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 96 + 8 * i) for i in range(count)]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    @classmethod
    def read(cls, path):
        with open(path, "rb") as f:
            return cls(f.read())

    def offset(self, rva):
        for virtual_size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imports(self):
        """{DLL name as stored: [function names; ordinals as '#n']}."""
        rva, _ = self.directory(IMPORT_DIRECTORY)
        result = {}
        while rva:
            lookup, _, _, name, address = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if not (lookup or name or address):
                break
            functions = []
            thunk = self.offset(lookup or address)
            while entry := struct.unpack_from("<I", self.data, thunk)[0]:
                functions.append(f"#{entry & 0xFFFF}" if entry & 0x80000000 else self.text(entry + 2))
                thunk += 4
            result[self.text(name)] = functions
            rva += 20
        return result

    def resources(self):
        """{(type, name, language): bytes}; a type or name given as a string
        is that string."""
        root, _ = self.directory(RESOURCE_DIRECTORY)
        if not root:
            return {}
        base = self.offset(root)
        found = {}

        def walk(at, path):
            named, numbered = struct.unpack_from("<12xHH", self.data, base + at)
            for i in range(named + numbered):
                key, target = struct.unpack_from("<II", self.data, base + at + 16 + 8 * i)
                if key & 0x80000000:
                    length = struct.unpack_from("<H", self.data, base + (key & 0x7FFFFFFF))[0]
                    start = base + (key & 0x7FFFFFFF) + 2
                    key = self.data[start:start + 2 * length].decode("utf-16-le")
                if target & 0x80000000:
                    walk(target & 0x7FFFFFFF, path + (key,))
                else:
                    data_rva, size = struct.unpack_from("<II", self.data, base + target)
                    found[path + (key,)] = self.data[self.offset(data_rva):self.offset(data_rva) + size]

        walk(0, ())
        return found

    def manifests(self):
        """The application manifests' bytes by resource id."""
        return {name: data for (kind, name, _), data in self.resources().items() if kind == RT_MANIFEST}
