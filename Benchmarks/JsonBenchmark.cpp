// JSON: reading a 1 MB document into FJsonObject against the same text parsed by nlohmann-json
// into its own document (interleaved round by round, ratio FJsonObject / nlohmann, goal at most
// 2), and writing that document in the readable layout (goal at least 50 MB/s of output).
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonSerializer.h"

#include "BenchmarkRatio.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace JsonBenchmarkPrivate
{
constexpr int32 Rounds = 61;

// Records like the ones game and services exchange: ids, names with escapes and non-ASCII text,
// whole and fractional numbers, flags, nested objects and short arrays. About 1 MB in all.
const FString& Document()
{
	static const FString Text = []
	{
		std::string Out = "{\"version\": 3, \"source\": \"benchmark\", \"records\": [";
		for (int32 Index = 0; Out.size() < 1024 * 1024; ++Index)
		{
			if (Index > 0)
			{
				Out += ", ";
			}
			Out += "{\"id\": " + std::to_string(Index);
			Out += ", \"name\": \"Record \\\"" + std::to_string(Index) + "\\\" caf\xC3\xA9\"";
			Out += ", \"score\": " + std::to_string(Index * 0.37);
			Out += ", \"alive\": " + std::string(Index % 3 == 0 ? "true" : "false");
			Out += ", \"position\": {\"x\": " + std::to_string(Index * 1.5) + ", \"y\": -" + std::to_string(Index) + ", \"z\": 0.25}";
			Out += ", \"tags\": [\"enemy\", \"drone\", \"level_" + std::to_string(Index % 12) + "\"]";
			Out += ", \"owner\": null}";
		}
		Out += "]}";
		return FString(std::move(Out));
	}();
	return Text;
}

TSharedPtr<FJsonObject> ReadDocument()
{
	TSharedPtr<FJsonObject> Object;
	FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Document()), Object);
	return Object;
}
}

static void BM_JsonReadAgainstNlohmann(benchmark::State& State)
{
	const FString& Text = JsonBenchmarkPrivate::Document();
	const std::string& Raw = Text.ToStdString();
	BenchmarkRatio::MeasureInterleaved(
		State, "Nlohmann",
		[&]
		{
			nlohmann::json Parsed = nlohmann::json::parse(Raw);
			benchmark::DoNotOptimize(Parsed);
		},
		"JsonObject",
		[&]
		{
			TSharedPtr<FJsonObject> Object;
			const bool bRead = FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object);
			benchmark::DoNotOptimize(bRead);
			benchmark::DoNotOptimize(Object);
		});
	State.counters["DocumentBytes"] = double(Raw.size());
}
BENCHMARK(BM_JsonReadAgainstNlohmann)->Iterations(JsonBenchmarkPrivate::Rounds)->Unit(benchmark::kMillisecond);

static void BM_JsonPrettyWrite(benchmark::State& State)
{
	const TSharedPtr<FJsonObject> Object = JsonBenchmarkPrivate::ReadDocument();
	std::vector<double> MegabytesPerSecond;
	int64 Bytes = 0;
	for (auto _ : State)
	{
		FString Out;
		auto WriteDocument = [&] { FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<>::Create(&Out)); };
		const double Ns = BenchmarkRatio::TimeNs(WriteDocument);
		Bytes = Out.NumBytes();
		MegabytesPerSecond.push_back(double(Bytes) / (1024.0 * 1024.0) / (Ns * 1e-9));
		benchmark::DoNotOptimize(Out);
	}
	State.counters["MBPerSecondMedian"] = BenchmarkRatio::Median(MegabytesPerSecond);
	State.counters["MBPerSecondMin"] = *std::min_element(MegabytesPerSecond.begin(), MegabytesPerSecond.end());
	State.counters["MBPerSecondMax"] = *std::max_element(MegabytesPerSecond.begin(), MegabytesPerSecond.end());
	State.counters["OutputBytes"] = double(Bytes);
	State.SetBytesProcessed(State.iterations() * Bytes);
}
BENCHMARK(BM_JsonPrettyWrite)->Iterations(JsonBenchmarkPrivate::Rounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
