// Object-system hot paths: tagged-property save and load of a large array of reflected structs,
// against a plain byte copy of the same records.
#include "BenchmarkTypes.h"
#include "CoreMinimal.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/TaggedPropertySerializer.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace ObjectBenchmarks
{
constexpr int32 NumRecords = 10000;

FBenchmarkRecordBatch MakeBatch()
{
	const FName Kinds[] = {FName(TEXT("Crate")), FName(TEXT("Barrel")), FName(TEXT("Locker")), FName(TEXT("Terminal"))};
	FBenchmarkRecordBatch Batch;
	Batch.Records.Reserve(NumRecords);
	for (int32 Index = 0; Index < NumRecords; ++Index)
	{
		FBenchmarkRecord& Record = Batch.Records.AddDefaulted_GetRef();
		Record.Id = Index;
		Record.Count = Index % 17;
		Record.Health = float(Index) * 0.5f;
		Record.Speed = 600.0f - float(Index % 100);
		Record.Location = FVector(double(Index), double(Index) * 2.0, -double(Index));
		Record.Kind = Kinds[Index % 4];
		Record.Label = FString::Printf(TEXT("Supply cache number %d"), Index);
	}
	return Batch;
}

TArray<uint8> SaveBatch(FBenchmarkRecordBatch& Batch)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	SerializeStructTaggedProperties(Writer, Batch);
	return Bytes;
}
}

// Tagged save of 10,000 records into a reused buffer.
static void BM_TaggedSave(benchmark::State& State)
{
	InitCoreUObject();
	FBenchmarkRecordBatch Batch = ObjectBenchmarks::MakeBatch();
	TArray<uint8> Bytes;
	for (auto _ : State)
	{
		Bytes.Reset();
		FMemoryWriter Writer(Bytes);
		SerializeStructTaggedProperties(Writer, Batch);
		benchmark::DoNotOptimize(Bytes.GetData());
	}
	State.SetItemsProcessed(State.iterations() * ObjectBenchmarks::NumRecords);
	State.SetBytesProcessed(State.iterations() * Bytes.Num());
	State.counters["StreamBytes"] = double(Bytes.Num());
}
BENCHMARK(BM_TaggedSave)->Unit(benchmark::kMillisecond);

// Tagged load of the same records into a fresh batch (as loading a save into new objects does).
static void BM_TaggedLoad(benchmark::State& State)
{
	InitCoreUObject();
	FBenchmarkRecordBatch Source = ObjectBenchmarks::MakeBatch();
	const TArray<uint8> Bytes = ObjectBenchmarks::SaveBatch(Source);
	FBenchmarkRecordBatch Loaded;
	for (auto _ : State)
	{
		State.PauseTiming();
		Loaded = FBenchmarkRecordBatch();
		State.ResumeTiming();
		FMemoryReader Reader(Bytes);
		SerializeStructTaggedProperties(Reader, Loaded);
		if (Reader.IsError() || Loaded.Records.Num() != ObjectBenchmarks::NumRecords)
		{
			State.SkipWithError("load failed");
			break;
		}
	}
	State.SetItemsProcessed(State.iterations() * ObjectBenchmarks::NumRecords);
	State.SetBytesProcessed(State.iterations() * Bytes.Num());
}
BENCHMARK(BM_TaggedLoad)->Unit(benchmark::kMillisecond);

// The floor: the records' bytes copied as they lie in memory (no strings followed, nothing checked).
static void BM_RecordsMemcpy(benchmark::State& State)
{
	FBenchmarkRecordBatch Source = ObjectBenchmarks::MakeBatch();
	const size_t Size = size_t(Source.Records.Num()) * sizeof(FBenchmarkRecord);
	TArray<uint8> Copy;
	Copy.SetNumUninitialized(int32(Size));
	for (auto _ : State)
	{
		std::memcpy(Copy.GetData(), Source.Records.GetData(), Size);
		benchmark::DoNotOptimize(Copy.GetData());
		benchmark::ClobberMemory();
	}
	State.SetItemsProcessed(State.iterations() * ObjectBenchmarks::NumRecords);
	State.SetBytesProcessed(State.iterations() * int64(Size));
}
BENCHMARK(BM_RecordsMemcpy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
