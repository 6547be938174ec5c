#pragma once

// A ratio of two sides that do the same work, timed fairly on a busy machine: every iteration of
// the benchmark times side A and side B back to back, alternating which goes first, so both sides
// see the same moment of the machine. The ratio B/A is reported as its median and range over the
// iterations, with each side's median time per item.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace BenchmarkRatio
{
inline double Median(std::vector<double> Values)
{
	if (Values.empty())
	{
		return 0.0;
	}
	std::sort(Values.begin(), Values.end());
	const size_t Mid = Values.size() / 2;
	return Values.size() % 2 != 0 ? Values[Mid] : 0.5 * (Values[Mid - 1] + Values[Mid]);
}

template<typename FSide>
double TimeNs(FSide& Side)
{
	const auto Start = std::chrono::steady_clock::now();
	Side();
	return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count();
}

// Runs SideA and SideB once per iteration, interleaved, and reports "<Prefix>RatioMedian",
// "<Prefix>RatioMin", "<Prefix>RatioMax" (B over A, per item) and the median nanoseconds per item
// of each side as "<NameA>NsPerItem" and "<NameB>NsPerItem". ItemsA and ItemsB are how many items
// one call of each side handles. Between runs untimed after both sides of every iteration (an
// engine frame that moves time on, say).
template<typename FSideA, typename FSideB, typename FBetween>
void MeasureInterleavedPerItemWithBetween(benchmark::State& State, const char* NameA, FSideA&& SideA, int64_t ItemsA, const char* NameB,
	FSideB&& SideB, int64_t ItemsB, FBetween&& Between, const std::string& Prefix = std::string())
{
	std::vector<double> Ratios;
	std::vector<double> NsA;
	std::vector<double> NsB;
	bool bBFirst = false;
	for (auto _ : State)
	{
		double TimeA = 0.0;
		double TimeB = 0.0;
		if (bBFirst)
		{
			TimeB = TimeNs(SideB);
			TimeA = TimeNs(SideA);
		}
		else
		{
			TimeA = TimeNs(SideA);
			TimeB = TimeNs(SideB);
		}
		bBFirst = !bBFirst;
		Between();
		const double PerItemA = TimeA / double(ItemsA);
		const double PerItemB = TimeB / double(ItemsB);
		Ratios.push_back(PerItemA > 0.0 ? PerItemB / PerItemA : 0.0);
		NsA.push_back(PerItemA);
		NsB.push_back(PerItemB);
	}
	if (Ratios.empty())
	{
		return;
	}
	State.counters[Prefix + "RatioMedian"] = Median(Ratios);
	State.counters[Prefix + "RatioMin"] = *std::min_element(Ratios.begin(), Ratios.end());
	State.counters[Prefix + "RatioMax"] = *std::max_element(Ratios.begin(), Ratios.end());
	State.counters[std::string(NameA) + "NsPerItem"] = Median(NsA);
	State.counters[std::string(NameB) + "NsPerItem"] = Median(NsB);
	State.SetItemsProcessed(State.iterations() * (ItemsA + ItemsB));
}

// The same with nothing between the iterations.
template<typename FSideA, typename FSideB>
void MeasureInterleavedPerItem(benchmark::State& State, const char* NameA, FSideA&& SideA, int64_t ItemsA, const char* NameB, FSideB&& SideB,
	int64_t ItemsB, const std::string& Prefix = std::string())
{
	MeasureInterleavedPerItemWithBetween(State, NameA, SideA, ItemsA, NameB, SideB, ItemsB, [] {}, Prefix);
}

// The same with as many items on both sides (ItemsPerSide per call).
template<typename FSideA, typename FSideB>
void MeasureInterleaved(benchmark::State& State, const char* NameA, FSideA&& SideA, const char* NameB, FSideB&& SideB,
	int64_t ItemsPerSide = 1, const std::string& Prefix = std::string())
{
	MeasureInterleavedPerItem(State, NameA, SideA, ItemsPerSide, NameB, SideB, ItemsPerSide, Prefix);
}
}
