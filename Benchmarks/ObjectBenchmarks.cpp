// Object-system hot paths: tagged-property save and load of a large array of reflected structs,
// against a plain copy of the same saved data, a hand-written writer of the same fields one by one
// (no archive) and the untagged writer through the same memory writer.
#include "BenchmarkRatio.h"
#include "BenchmarkTypes.h"
#include "CoreMinimal.h"
#include "Serialization/ArchiveMath.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/PropertyTag.h"
#include "Serialization/TaggedPropertySerializer.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <string_view>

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

void TaggedSave(FBenchmarkRecordBatch& Batch, TArray<uint8>& Bytes)
{
	Bytes.Reset();
	FMemoryWriter Writer(Bytes);
	SerializeStructTaggedProperties(Writer, Batch);
}

bool TaggedLoad(const TArray<uint8>& Bytes, FBenchmarkRecordBatch& Loaded)
{
	Loaded = FBenchmarkRecordBatch();
	FMemoryReader Reader(Bytes);
	SerializeStructTaggedProperties(Reader, Loaded);
	return !Reader.IsError() && Loaded.Records.Num() == NumRecords;
}

// The plain copy: each record's saved values as bytes, nothing else (no names of fields or types,
// no sizes, no checks): the ints and floats, the vector, the name's text and the label's bytes,
// each text after its int32 length.
void AppendText(TArray<uint8>& Bytes, std::string_view Text)
{
	const int32 Length = int32(Text.size());
	Bytes.Append(reinterpret_cast<const uint8*>(&Length), int32(sizeof(Length)));
	Bytes.Append(reinterpret_cast<const uint8*>(Text.data()), Length);
}

static_assert(offsetof(FBenchmarkRecord, Speed) == offsetof(FBenchmarkRecord, Id) + 12, "the four numbers lie together");

void PlainSave(const FBenchmarkRecordBatch& Batch, TArray<uint8>& Bytes, FString& NameText)
{
	Bytes.Reset();
	for (const FBenchmarkRecord& Record : Batch.Records)
	{
		Bytes.Append(reinterpret_cast<const uint8*>(&Record.Id), 16);
		Bytes.Append(reinterpret_cast<const uint8*>(&Record.Location), int32(sizeof(FVector)));
		NameText.Reset();
		Record.Kind.AppendString(NameText);
		AppendText(Bytes, NameText.View());
		AppendText(Bytes, Record.Label.View());
	}
}

std::string_view ReadText(const uint8*& Cursor)
{
	int32 Length = 0;
	std::memcpy(&Length, Cursor, sizeof(Length));
	const std::string_view Text(reinterpret_cast<const char*>(Cursor + sizeof(Length)), size_t(Length));
	Cursor += sizeof(Length) + size_t(Length);
	return Text;
}

// Back into fresh records: the same values, the name found again from its text.
void PlainLoad(const TArray<uint8>& Bytes, FBenchmarkRecordBatch& Loaded)
{
	Loaded = FBenchmarkRecordBatch();
	Loaded.Records.SetNum(NumRecords);
	const uint8* Cursor = Bytes.GetData();
	for (FBenchmarkRecord& Record : Loaded.Records)
	{
		std::memcpy(&Record.Id, Cursor, 16);
		std::memcpy(&Record.Location, Cursor + 16, sizeof(FVector));
		Cursor += 16 + sizeof(FVector);
		Record.Kind = FName(ReadText(Cursor));
		const std::string_view Label = ReadText(Cursor);
		Record.Label = FString(int32(Label.size()), Label.data());
	}
}

// A writer written by hand for these records, without an archive: each field's value appended to
// the bytes one by one, as the tagged stream carries it in an element (numbers as their bytes, the
// name and the label as a varint length and their text), with no tags and no layout.
void AppendCompactText(TArray<uint8>& Bytes, std::string_view Text)
{
	uint8 Length[CompactEncoding::MaxVarUIntBytes];
	Bytes.Append(Length, CompactEncoding::EncodeVarUInt(uint64(Text.size()), Length));
	Bytes.Append(reinterpret_cast<const uint8*>(Text.data()), int32(Text.size()));
}

template<typename T>
void AppendField(TArray<uint8>& Bytes, const T& Value)
{
	Bytes.Append(reinterpret_cast<const uint8*>(&Value), int32(sizeof(T)));
}

void HandWrittenSave(const FBenchmarkRecordBatch& Batch, TArray<uint8>& Bytes, FString& NameText)
{
	Bytes.Reset();
	uint8 Count[CompactEncoding::MaxVarUIntBytes];
	Bytes.Append(Count, CompactEncoding::EncodeVarUInt(uint64(Batch.Records.Num()), Count));
	for (const FBenchmarkRecord& Record : Batch.Records)
	{
		AppendField(Bytes, Record.Id);
		AppendField(Bytes, Record.Count);
		AppendField(Bytes, Record.Health);
		AppendField(Bytes, Record.Speed);
		AppendField(Bytes, Record.Location.X);
		AppendField(Bytes, Record.Location.Y);
		AppendField(Bytes, Record.Location.Z);
		NameText.Reset();
		Record.Kind.AppendString(NameText);
		AppendCompactText(Bytes, NameText.View());
		AppendCompactText(Bytes, Record.Label.View());
	}
}

// The project's untagged writer for these records: the same fields in order, through the same
// archive, without tags.
void UntaggedSave(FBenchmarkRecordBatch& Batch, TArray<uint8>& Bytes)
{
	Bytes.Reset();
	FMemoryWriter Writer(Bytes);
	int32 Count = Batch.Records.Num();
	Writer << Count;
	for (FBenchmarkRecord& Record : Batch.Records)
	{
		Writer << Record.Id << Record.Count << Record.Health << Record.Speed << Record.Location << Record.Kind << Record.Label;
	}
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
		ObjectBenchmarks::TaggedSave(Batch, Bytes);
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
	TArray<uint8> Bytes;
	ObjectBenchmarks::TaggedSave(Source, Bytes);
	FBenchmarkRecordBatch Loaded;
	for (auto _ : State)
	{
		if (!ObjectBenchmarks::TaggedLoad(Bytes, Loaded))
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

// Tagged save over the plain copy of the same saved values, interleaved; the stream's size over
// the plain bytes rides along (goals: time ratio at most 10, bytes ratio at most 1.3).
static void BM_TaggedSaveOverPlainCopy(benchmark::State& State)
{
	InitCoreUObject();
	FBenchmarkRecordBatch Batch = ObjectBenchmarks::MakeBatch();
	TArray<uint8> PlainBytes;
	TArray<uint8> TaggedBytes;
	FString NameText;
	BenchmarkRatio::MeasureInterleaved(
		State, "Plain",
		[&]
		{
			ObjectBenchmarks::PlainSave(Batch, PlainBytes, NameText);
			benchmark::DoNotOptimize(PlainBytes.GetData());
		},
		"Tagged",
		[&]
		{
			ObjectBenchmarks::TaggedSave(Batch, TaggedBytes);
			benchmark::DoNotOptimize(TaggedBytes.GetData());
		},
		ObjectBenchmarks::NumRecords);
	State.counters["PlainBytesPerRecord"] = double(PlainBytes.Num()) / ObjectBenchmarks::NumRecords;
	State.counters["TaggedBytesPerRecord"] = double(TaggedBytes.Num()) / ObjectBenchmarks::NumRecords;
	State.counters["BytesRatio"] = double(TaggedBytes.Num()) / double(PlainBytes.Num());
}
BENCHMARK(BM_TaggedSaveOverPlainCopy)->Unit(benchmark::kMillisecond);

// Tagged load over the plain copy read back into fresh records, interleaved (goal: at most 10).
static void BM_TaggedLoadOverPlainCopy(benchmark::State& State)
{
	InitCoreUObject();
	FBenchmarkRecordBatch Source = ObjectBenchmarks::MakeBatch();
	TArray<uint8> PlainBytes;
	TArray<uint8> TaggedBytes;
	FString NameText;
	ObjectBenchmarks::PlainSave(Source, PlainBytes, NameText);
	ObjectBenchmarks::TaggedSave(Source, TaggedBytes);
	FBenchmarkRecordBatch PlainLoaded;
	FBenchmarkRecordBatch TaggedLoaded;
	bool bLoaded = true;
	BenchmarkRatio::MeasureInterleaved(
		State, "Plain",
		[&]
		{
			ObjectBenchmarks::PlainLoad(PlainBytes, PlainLoaded);
			benchmark::DoNotOptimize(PlainLoaded.Records.GetData());
		},
		"Tagged", [&] { bLoaded = ObjectBenchmarks::TaggedLoad(TaggedBytes, TaggedLoaded) && bLoaded; }, ObjectBenchmarks::NumRecords);
	if (!bLoaded || PlainLoaded.Records.Last().Label != Source.Records.Last().Label ||
		TaggedLoaded.Records.Last().Label != Source.Records.Last().Label)
	{
		State.SkipWithError("load failed");
	}
}
BENCHMARK(BM_TaggedLoadOverPlainCopy)->Unit(benchmark::kMillisecond);

// Tagged save over the hand-written untagged writer, same archive, interleaved (goal: at most 1.5).
static void BM_TaggedSaveOverUntaggedWriter(benchmark::State& State)
{
	InitCoreUObject();
	FBenchmarkRecordBatch Batch = ObjectBenchmarks::MakeBatch();
	TArray<uint8> UntaggedBytes;
	TArray<uint8> TaggedBytes;
	BenchmarkRatio::MeasureInterleaved(
		State, "Untagged",
		[&]
		{
			ObjectBenchmarks::UntaggedSave(Batch, UntaggedBytes);
			benchmark::DoNotOptimize(UntaggedBytes.GetData());
		},
		"Tagged",
		[&]
		{
			ObjectBenchmarks::TaggedSave(Batch, TaggedBytes);
			benchmark::DoNotOptimize(TaggedBytes.GetData());
		},
		ObjectBenchmarks::NumRecords);
	State.counters["UntaggedBytesPerRecord"] = double(UntaggedBytes.Num()) / ObjectBenchmarks::NumRecords;
}
BENCHMARK(BM_TaggedSaveOverUntaggedWriter)->Unit(benchmark::kMillisecond);

// Tagged save over the hand-written field-by-field writer, interleaved (goal: at most 1.5); the
// tagged stream's size over the hand-written one's rides along.
static void BM_TaggedSaveOverHandWrittenWriter(benchmark::State& State)
{
	InitCoreUObject();
	FBenchmarkRecordBatch Batch = ObjectBenchmarks::MakeBatch();
	TArray<uint8> HandWrittenBytes;
	TArray<uint8> TaggedBytes;
	FString NameText;
	BenchmarkRatio::MeasureInterleaved(
		State, "HandWritten",
		[&]
		{
			ObjectBenchmarks::HandWrittenSave(Batch, HandWrittenBytes, NameText);
			benchmark::DoNotOptimize(HandWrittenBytes.GetData());
		},
		"Tagged",
		[&]
		{
			ObjectBenchmarks::TaggedSave(Batch, TaggedBytes);
			benchmark::DoNotOptimize(TaggedBytes.GetData());
		},
		ObjectBenchmarks::NumRecords);
	State.counters["HandWrittenBytesPerRecord"] = double(HandWrittenBytes.Num()) / ObjectBenchmarks::NumRecords;
	State.counters["BytesRatio"] = double(TaggedBytes.Num()) / double(HandWrittenBytes.Num());
}
BENCHMARK(BM_TaggedSaveOverHandWrittenWriter)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
