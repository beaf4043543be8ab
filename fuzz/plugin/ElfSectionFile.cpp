/*
 * Builds in memory an ELF file with three sections: the null entry, the name table and one named
 * PROGBITS section holding Contents; program headers and the entry point stay zero.
 */
#include "plugin/ElfSectionFile.h"

#include <cstring>
#include <elf.h>
#include <string>

namespace {

template <typename T> void Put(std::vector<std::uint8_t>& File, std::size_t At, const T& Value) {
    std::memcpy(File.data() + At, &Value, sizeof Value);
}

} // namespace

std::vector<std::uint8_t> ElfFileWithSection(std::string_view Name, std::span<const std::uint8_t> Contents) {
    // [file header][section names][contents][section headers: none, names, contents]
    const std::string Names = std::string("\0.shstrtab\0", 11) + std::string(Name) + '\0';
    // In the name table, offset 1 names the table itself and offset 11 the section, the sh_name
    // values set below.
    const std::size_t NamesAt = sizeof(Elf64_Ehdr);
    const std::size_t ContentsAt = NamesAt + Names.size();
    // The headers start at the next multiple of 8 past the contents: with name ".x" (14 name
    // bytes) and 5 content bytes, the contents end at 83, so the headers start at 88 and the file
    // is 280 bytes.
    const std::size_t HeadersAt = (ContentsAt + Contents.size() + 7) & ~std::size_t{7};
    // Zero-filled, so section header 0 stays the null entry and the alignment gap stays zero.
    std::vector<std::uint8_t> File(HeadersAt + 3 * sizeof(Elf64_Shdr), 0);

    Elf64_Ehdr Header{};
    std::memcpy(Header.e_ident, ELFMAG, SELFMAG);
    Header.e_ident[EI_CLASS] = ELFCLASS64;
    Header.e_ident[EI_DATA] = ELFDATA2LSB;
    Header.e_ident[EI_VERSION] = EV_CURRENT;
    Header.e_type = ET_DYN;
    Header.e_machine = EM_X86_64;
    Header.e_version = EV_CURRENT;
    Header.e_shoff = HeadersAt;
    Header.e_ehsize = sizeof(Elf64_Ehdr);
    Header.e_shentsize = sizeof(Elf64_Shdr);
    Header.e_shnum = 3;
    Header.e_shstrndx = 1;
    Put(File, 0, Header);
    std::memcpy(File.data() + NamesAt, Names.data(), Names.size());
    if (!Contents.empty()) std::memcpy(File.data() + ContentsAt, Contents.data(), Contents.size());

    Elf64_Shdr NameTable{};
    NameTable.sh_name = 1;
    NameTable.sh_type = SHT_STRTAB;
    NameTable.sh_offset = NamesAt;
    NameTable.sh_size = Names.size();
    NameTable.sh_addralign = 1;
    Put(File, HeadersAt + sizeof(Elf64_Shdr), NameTable);

    Elf64_Shdr Section{};
    Section.sh_name = 11;
    Section.sh_type = SHT_PROGBITS;
    Section.sh_flags = SHF_ALLOC;
    Section.sh_offset = ContentsAt;
    Section.sh_size = Contents.size();
    Section.sh_addralign = 1;
    Put(File, HeadersAt + 2 * sizeof(Elf64_Shdr), Section);
    return File;
}
