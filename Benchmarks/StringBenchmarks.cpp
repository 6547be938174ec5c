// FString keeps a character count so that ASCII text indexes its bytes directly. This measures what
// that costs ASCII text: the same string work run on FString and on a byte-indexed string that does
// what FString did when it counted bytes, interleaved round by round in one process, reported as
// the median and range of the time ratio (FString / bytes). A ratio near 1 means no cost.
#include "CoreMinimal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace StringBenchmarks
{
// The kind of text game code cuts: object paths, config keys, console lines.
const char* const Texts[] = {
	"/Game/Maps/MAP_Boss.MAP_Boss",
	"/Script/Engine.GameMapsSettings",
	"BP_Door_C_12",
	"r.ScreenPercentage 75",
	"Weapon=Rifle,Ammo=120,Offset=(X=1,Y=2)",
	"Saved/SaveGames/Slot_03.sav",
	"MaxEnemies",
	"/Game/Characters/Enemies/Drone/BP_Drone.BP_Drone_C",
};
constexpr int32 NumTexts = int32(sizeof(Texts) / sizeof(Texts[0]));
constexpr int32 Rounds = 301;
constexpr int32 PassesPerBatch = 200;

// Byte indices, clamped as FString's are: FString before it counted characters, for the baseline.
// Its operations are calls, as FString's are (they live in its .cpp); only Len() was inline.
struct FByteString
{
	std::string Data;

	[[gnu::noinline]] explicit FByteString(const char* Text)
	{
		if (Text)
		{
			Data = Text;
		}
	}
	explicit FByteString(std::string&& Text) : Data(std::move(Text)) {}
	int32 Len() const { return int32(Data.size()); }
	static int32 Clamp(int64 Value, int64 Min, int64 Max) { return int32(Value < Min ? Min : (Value > Max ? Max : Value)); }
	[[gnu::noinline]] const char& operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < Len(), "String index out of bounds");
		return Data[size_t(Index)];
	}
	[[gnu::noinline]] FByteString Left(int32 Count) const { return FByteString(Data.substr(0, size_t(Clamp(Count, 0, Len())))); }
	[[gnu::noinline]] FByteString RightChop(int32 Count) const { return FByteString(Data.substr(size_t(Clamp(Count, 0, Len())))); }
	[[gnu::noinline]] FByteString Mid(int32 Start, int32 Count) const
	{
		const int32 First = Clamp(Start, 0, Len());
		const int32 Last = Clamp(int64(Start) + int64(Count), First, Len());
		return FByteString(Data.substr(size_t(First), size_t(Last - First)));
	}
	// Case-insensitive, as FString's Find is by default.
	[[gnu::noinline]] int32 Find(const char* SubStr) const
	{
		const int32 SubLen = int32(std::strlen(SubStr));
		for (int32 Position = 0; Position + SubLen <= Len(); ++Position)
		{
			if (FCString::Strnicmp(Data.c_str() + Position, SubStr, size_t(SubLen)) == 0)
			{
				return Position;
			}
		}
		return INDEX_NONE;
	}
	[[gnu::noinline]] FByteString& operator+=(const char* Text)
	{
		Data.append(Text);
		return *this;
	}
};

// One pass of the work over every text; returns a checksum so nothing is optimised away.
template <typename StringType>
int64 Pass()
{
	int64 Sum = 0;
	for (const char* Text : Texts)
	{
		StringType S(Text);
		const int32 Dot = S.Find(".");
		const int32 Cut = Dot == INDEX_NONE ? S.Len() / 2 : Dot;
		StringType Head = S.Left(Cut);
		StringType Tail = S.RightChop(Cut);
		StringType Middle = S.Mid(1, S.Len() - 2);
		Head += "_Suffix";
		for (int32 Index = 0; Index < Middle.Len(); ++Index)
		{
			Sum += Middle[Index] == '_' ? 1 : 0;
		}
		Sum += Head.Len() + Tail.Len() + Middle.Len();
	}
	return Sum;
}

template <typename StringType>
double TimeBatch(int64& Sink)
{
	const auto Start = std::chrono::steady_clock::now();
	for (int32 Index = 0; Index < PassesPerBatch; ++Index)
	{
		Sink += Pass<StringType>();
	}
	return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count();
}
}

// ASCII text: FString against the byte baseline, both sides in every round, alternating which
// goes first. The benchmark's own time is the two sides together; the counters are the ratio.
static void BM_FStringAsciiAgainstBytes(benchmark::State& State)
{
	using namespace StringBenchmarks;
	std::vector<double> Ratios;
	Ratios.reserve(size_t(Rounds));
	int64 Sink = 0;
	bool bStringFirst = true;
	for (auto _ : State)
	{
		double StringTime = 0.0;
		double ByteTime = 0.0;
		if (bStringFirst)
		{
			StringTime = TimeBatch<FString>(Sink);
			ByteTime = TimeBatch<FByteString>(Sink);
		}
		else
		{
			ByteTime = TimeBatch<FByteString>(Sink);
			StringTime = TimeBatch<FString>(Sink);
		}
		bStringFirst = !bStringFirst;
		Ratios.push_back(StringTime / ByteTime);
	}
	benchmark::DoNotOptimize(Sink);
	std::sort(Ratios.begin(), Ratios.end());
	State.counters["ratio_median"] = Ratios[Ratios.size() / 2];
	State.counters["ratio_min"] = Ratios.front();
	State.counters["ratio_max"] = Ratios.back();
	State.SetItemsProcessed(State.iterations() * 2 * PassesPerBatch * NumTexts);
}
BENCHMARK(BM_FStringAsciiAgainstBytes)->Iterations(StringBenchmarks::Rounds)->Unit(benchmark::kMillisecond);

// For scale: the same work on Polish text, where an index walks the characters.
static void BM_FStringPolishText(benchmark::State& State)
{
	const FString Text(TEXT("Zażółć gęślą jaźń. Łódź, Kraków i Gdańsk"));
	int64 Sum = 0;
	for (auto _ : State)
	{
		FString S(Text);
		const int32 Dot = S.Find(TEXT("."));
		Sum += S.Left(Dot).Len() + S.RightChop(Dot).Len() + S.Mid(1, S.Len() - 2).Len();
		for (int32 Index = 0; Index < S.Len(); ++Index)
		{
			Sum += S[Index] == ',' ? 1 : 0;
		}
	}
	benchmark::DoNotOptimize(Sum);
}
BENCHMARK(BM_FStringPolishText);

BENCHMARK_MAIN();
