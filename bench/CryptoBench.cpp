// Deciphering throughput of the file cipher, beside the GOST engine of OpenSSL
// (gost89-cbc through EVP) on the same amount of data, and a whole 64 KB file read.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <benchmark/benchmark.h>
#include <openssl/engine.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "CryptoWriter.h"
#include "crypto/CryptoFile.h"
#include "crypto/FileCipher.h"

using namespace travo;

namespace {

// 64 KB is a multiple of the 8-byte block, so the loops below cover whole blocks: 65536 / 8 = 8192
// blocks per iteration.
constexpr size_t kBytes = 64 * 1024;
// Thirty-two characters, the 256-bit key size of gost89; EVP_DecryptInit_ex takes them as raw key
// bytes, while the file read expands them first with ExpandKeyText.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

// One call per 8-byte block, so the cost of each call is counted; BM_DecipherBlocks does the same
// work in one call. The buffer is deciphered in place, so each iteration works on the previous
// one's output, which changes the bytes but not the amount.
void BM_DecipherBlock(benchmark::State& state) {
    FileCipher cipher;
    cipher.SetCipherKey(kKey);
    std::vector<std::uint8_t> data(kBytes, 0x5A);
    for (auto _ : state) {
        for (size_t i = 0; i < data.size(); i += 8) cipher.DecipherBlock(&data[i]);
        // Keeps the in-place work, whose result is never read, from being optimized away.
        benchmark::DoNotOptimize(data.data());
    }
    // Throughput from bytes per iteration: 1000 iterations report 65,536,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_DecipherBlock);

void BM_DecipherBlocks(benchmark::State& state) {
    FileCipher cipher;
    cipher.SetCipherKey(kKey);
    std::vector<std::uint8_t> data(kBytes, 0x5A);
    for (auto _ : state) {
        // The count is in blocks, not bytes: 65536 / 8 = 8192.
        cipher.DecipherBlocks(data.data(), data.size() / 8);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_DecipherBlocks);

void BM_OpenSslGost89Cbc(benchmark::State& state) {
    ENGINE_load_builtin_engines();
    ENGINE* engine = ENGINE_by_id("gost");
    // Skipping rather than failing lets the other benchmarks still run where the engine is absent.
    if (!engine || !ENGINE_init(engine)) {
        state.SkipWithError("the OpenSSL GOST engine is not installed");
        return;
    }
    ENGINE_set_default(engine, ENGINE_METHOD_ALL);
    const EVP_CIPHER* cipher = EVP_get_cipherbyname("gost89-cbc");
    if (!cipher) {
        state.SkipWithError("gost89-cbc is not available");
        return;
    }
    // The output has 64 spare bytes, since EVP_DecryptUpdate may write up to one block more than
    // its input.
    std::vector<unsigned char> in(kBytes, 0x5A), out(kBytes + 64);
    const unsigned char iv[8] = {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int n = 0;
        // The key is set up inside the timed loop here, unlike the FileCipher benchmarks, and each
        // iteration restarts CBC from the zero IV.
        EVP_DecryptInit_ex(ctx, cipher, engine, reinterpret_cast<const unsigned char*>(kKey.data()),
                           iv);
        // With padding on, the last block would be held back for EVP_DecryptFinal_ex, which is
        // never called; 65536 bytes need no padding.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_DecryptUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size()));
        benchmark::DoNotOptimize(out.data());
    }
    // ENGINE_finish pairs with ENGINE_init, and ENGINE_free releases the reference from
    // ENGINE_by_id.
    EVP_CIPHER_CTX_free(ctx);
    ENGINE_finish(engine);
    ENGINE_free(engine);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_OpenSslGost89Cbc);

void BM_ReadCryptoFile64K(benchmark::State& state) {
    test::CryptoFileRecipe spec;
    spec.keyText = kKey;
    spec.payload = std::string(64000 - 100, 'c');
    const auto path = std::filesystem::temp_directory_path() / "travo-bench-64k.cry";
    // The file is written once, before the loop, so only reading is timed; the temporary stream
    // closes at the end of the statement, before the first read.
    std::ofstream(path, std::ios::binary) << test::MakeCryptoFile(spec);
    // The key is expanded outside the loop, so its cost is not timed.
    const std::string key = ExpandKeyText(kKey);
    for (auto _ : state) {
        CryptoResult r = LoadCryptoFile(path.string(), key);
        if (r.code != CryptoRead) state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(r.payload.data());
    }
    std::filesystem::remove(path);
    // Each read counts as 64,000 bytes, whatever the file's exact size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 64000));
}
BENCHMARK(BM_ReadCryptoFile64K);

} // namespace

BENCHMARK_MAIN();
