// Cost of a save on disk. A save of the development map grown to 16 MB of save data (64 saveable
// actors with large payloads, serialised by the save creator) is:
// - written through the save manager's write task (compress, slot, "Backup/" copy, index) against
//   one raw zlib deflate of the same bytes plus one plain write of the result;
// - read back through the slot reader (read, inflate, check the data's layout) against one raw
//   zlib inflate of the same stream.
// Both sides run in turns in every iteration; the ratio (save path over raw) is reported as its
// median and range.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "Core/Framework/MyGameState.h"
#include "Dev/DevSaveableActor.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "Misc/FileHelper.h"
#include "Math/RandomStream.h"
#include "Misc/Paths.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveFileAccess.h"
#include "Save/SaveWriteTask.h"
#include "SaveGameSystem.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace SaveBenchmarksPrivate
{
constexpr int32 NumActors = 64;
// 64 actors of 64 Ki numbers each: 16 MiB of payload.
constexpr int32 PayloadPerActor = 64 * 1024;
const TCHAR* const SlotName = TEXT("BenchmarkSave");

// A temporary saved-data folder of this process.
const std::string& GetSavedFolder()
{
	static const std::string Folder = (std::filesystem::temp_directory_path() / ("CsSaveBenchmark_" + std::to_string(::getpid()))).string() + "/";
	return Folder;
}

// The engine on the save development map, saving into the temporary folder.
FEngineLoop& BootSaveEngine()
{
	static FEngineLoop Loop;
	if (!Loop.IsPreInitialized())
	{
		std::filesystem::create_directories(GetSavedFolder());
		FPaths::SetProjectSavedDirOverride(FString(GetSavedFolder().c_str()));
		Loop.PreInit(TEXT("-map=/Game/Maps/Dev/MAP_DevSave"));
		Loop.Init();
	}
	return Loop;
}

// The save data of the world with the extra actors, made once.
const TArray<uint8>& GetSaveData()
{
	static TArray<uint8> Bytes;
	if (Bytes.Num() > 0)
	{
		return Bytes;
	}
	BootSaveEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	AMyGameState* GameState = World ? Cast<AMyGameState>(World->GetGameState()) : nullptr;
	if (!GameState || !GameState->SaveCreator)
	{
		return Bytes;
	}
	FRandomStream Stream(22);
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		const FVector Location(double(Index) * 100.0, 0.0, 100.0);
		if (ADevSaveableActor* Actor = Cast<ADevSaveableActor>(World->SpawnActor(ADevSaveableActor::StaticClass(), &Location, nullptr)))
		{
			Actor->Payload.SetNumUninitialized(PayloadPerActor);
			for (int32& Value : Actor->Payload)
			{
				Value = Stream.RandRange(0, 1 << 20);
			}
		}
	}
	GameState->SaveCreator->RegisterAllSaveableObjects();
	GameState->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
	return Bytes;
}

// One raw zlib stream of Source, as the slot holds it: default level, one finishing pass.
void RawDeflate(const TArray<uint8>& Source, TArray<uint8>& Dest)
{
	uLongf Size = compressBound(uLong(Source.Num()));
	Dest.SetNumUninitialized(int32(Size));
	z_stream Stream{};
	deflateInit(&Stream, Z_DEFAULT_COMPRESSION);
	Stream.next_in = const_cast<Bytef*>(Source.GetData());
	Stream.avail_in = uInt(Source.Num());
	Stream.next_out = Dest.GetData();
	Stream.avail_out = uInt(Size);
	deflate(&Stream, Z_FINISH);
	Dest.SetNum(int32(Stream.total_out));
	deflateEnd(&Stream);
}

bool RawInflate(const uint8* Source, int64 Size, TArray<uint8>& Dest)
{
	z_stream Stream{};
	inflateInit(&Stream);
	Stream.next_in = const_cast<Bytef*>(Source);
	Stream.avail_in = uInt(Size);
	Stream.next_out = Dest.GetData();
	Stream.avail_out = uInt(Dest.Num());
	const int Result = inflate(&Stream, Z_FINISH);
	inflateEnd(&Stream);
	return Result == Z_STREAM_END;
}
}

static void BM_WriteSaveVsRawDeflateAndWrite(benchmark::State& State)
{
	using namespace SaveBenchmarksPrivate;
	const TArray<uint8>& Data = GetSaveData();
	if (Data.Num() < PayloadPerActor * NumActors)
	{
		State.SkipWithError("no save data");
		return;
	}
	const FString PlainFile = FPaths::ProjectSavedDir() + TEXT("PlainWrite.bin");
	TArray<uint8> Deflated;
	bool bOk = true;
	BenchmarkRatio::MeasureInterleaved(State,
		"RawDeflateAndWrite", [&]() {
			RawDeflate(Data, Deflated);
			bOk &= FFileHelper::SaveArrayToFile(Deflated, *PlainFile);
		},
		"SaveWriteTask", [&]() {
			FSaveWriteTask::FSettings Settings;
			Settings.SlotName = SlotName;
			Settings.DisplayName = SlotName;
			Settings.LevelName = TEXT("MAP_DevSave");
			Settings.SaveType = ESaveType::QUICKSAVE;
			TArray<uint8> Copy = Data;
			FSaveWriteTask Task(MoveTemp(Settings), MoveTemp(Copy), TArray<FColor>());
			bOk &= Task.DoWork();
		});
	State.counters["SaveDataBytes"] = double(Data.Num());
	State.counters["SlotBytes"] = double(Deflated.Num() + 4);
	if (!bOk)
	{
		State.SkipWithError("a write failed");
	}
}
BENCHMARK(BM_WriteSaveVsRawDeflateAndWrite)->Unit(benchmark::kMillisecond)->Iterations(15);

static void BM_ReadSaveVsRawInflate(benchmark::State& State)
{
	using namespace SaveBenchmarksPrivate;
	const TArray<uint8>& Data = GetSaveData();
	TArray<uint8> Image = Data;
	if (Data.Num() < PayloadPerActor * NumActors || !FSaveWriteTask::MakeSlotImage(Image)
		|| !FGenericSaveGameSystem::Get().SaveGame(false, SlotName, 0, Image))
	{
		State.SkipWithError("no slot to read");
		return;
	}
	TArray<uint8> Inflated;
	Inflated.SetNumUninitialized(Data.Num());
	bool bOk = true;
	BenchmarkRatio::MeasureInterleaved(State,
		"RawInflate", [&]() {
			bOk &= RawInflate(Image.GetData(), Image.Num() - 4, Inflated);
		},
		"ReadSlot", [&]() {
			TArray<uint8> Bytes;
			FString Reason;
			bOk &= FSaveFileAccess::ReadSlot(SlotName, Bytes, Reason) && Bytes.Num() == Data.Num();
		});
	if (!bOk)
	{
		State.SkipWithError("a read failed");
	}
}
BENCHMARK(BM_ReadSaveVsRawInflate)->Unit(benchmark::kMillisecond)->Iterations(25);

int main(int ArgC, char** ArgV)
{
	const int Result = BenchmarkEngine::RunBenchmarks(ArgC, ArgV, &SaveBenchmarksPrivate::BootSaveEngine);
	std::error_code Error;
	std::filesystem::remove_all(SaveBenchmarksPrivate::GetSavedFolder(), Error);
	return Result;
}
