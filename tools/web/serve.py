#!/usr/bin/python3
"""Serves the browser version's folder on 127.0.0.1: each file compressed as the browser
accepts it (.br, else .gz, made at build time), with the two headers a page with threads
needs (cross-origin isolation) and no caching, so a rebuilt game is loaded at once.

    serve.py SITE_DIR [--port N]     (port 0 or none: a free one); prints the address
"""
import argparse
import http.server
import mimetypes
import os
import sys

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html; charset=utf-8',
         '.data': 'application/octet-stream'}


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cross-Origin-Resource-Policy', 'same-origin')
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path.split('?', 1)[0])
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        # Only the folder's own files: translate_path keeps the request inside it.
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get('Accept-Encoding', '')
        encoding, served = None, path
        for name, suffix in (('br', '.br'), ('gzip', '.gz')):
            if name in accepted and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        f = open(served, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], mimetypes.guess_type(path)[0]
                                                   or 'application/octet-stream'))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('site')
    parser.add_argument('--port', type=int, default=0)
    a = parser.parse_args()
    handler = lambda *args, **kw: Handler(*args, directory=a.site, **kw)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', a.port), handler)
    print(f'skylanes: the browser version is at http://127.0.0.1:{server.server_address[1]}/ '
          '(open it in a browser; Ctrl+C stops)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    sys.exit(main())
