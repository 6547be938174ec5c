// Writes an empty generated header and source for each listed header (reflection comes later).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
	std::string out, headers;
	for (int i = 1; i + 1 < argc; ++i)
	{
		std::string a = argv[i];
		if (a == "--out") out = argv[++i];
		else if (a == "--headers") headers = argv[++i];
	}
	std::filesystem::create_directories(out);
	std::ifstream list(headers);
	std::string line;
	while (std::getline(list, line))
	{
		if (line.empty()) continue;
		std::string base = std::filesystem::path(line).stem().string();
		std::ofstream(out + "/" + base + ".generated.h") << "#pragma once\n";
		std::ofstream(out + "/" + base + ".gen.cpp") << "\n";
	}
	return 0;
}
